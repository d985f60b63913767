/** @file fuzz_common.h What the fuzz targets share: the input as a file, and a game used as the rules use it. */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "state/areadef.h"
#include "state/savegame.h"

namespace fuzz {

// The readers take a path, so each input goes to a file of this process in
// memory (/dev/shm), or in the temporary folder where there is none.
inline std::string ScratchPath(const char* name) {
    static const std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    // The files go when the process ends normally; a crash leaves them to look at.
    static const struct Cleanup {
        ~Cleanup() {
            for (const char* file : {"input", "first", "second"})
                ::unlink((folder + "/talveron-fuzz-" + std::to_string(getpid()) + "-" + file).c_str());
        }
    } cleanup;
    return folder + "/talveron-fuzz-" + std::to_string(getpid()) + "-" + name;
}

inline std::string InputFile(const uint8_t* data, size_t size) {
    const std::string path = ScratchPath("input");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) std::abort();
    for (size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) std::abort();
        done += size_t(n);
    }
    ::close(fd);
    return path;
}

inline volatile long sink;

// Every index a read game holds, used as the rules will: one the reader let
// through out of range is an error the sanitizers report.
inline void UseGame() {
    static const int seaZones[14] = {};
    static const int cardKinds[13] = {};
    long sum = 0;
    for (int a = 1; a <= NumAreas; ++a) {
        const AreaRecord& area = Areas[a];
        for (int i = 0; i < MaxLinks && area.Links[i] != 0; ++i) sum += Areas[area.Links[i]].Owner;
        sum += seaZones[area.SeaZone[0]] + seaZones[area.SeaZone[1]];
        sum += Empires[area.Owner].Gold + MinorPower[area.MinorOwner].Type;
        sum += long(FieldText(area.Name).size()) + *RelName(area.Religion) + *LangName(area.Language);
    }
    for (int e = 1; e <= NumPlayers; ++e) {
        const EmpireRecord& empire = Empires[e];
        sum += Areas[empire.CourtArea].Owner + Areas[empire.OrigCourt].Owner +
               (Round < VPHistorySlots ? empire.VPHistory[Round] : 0);  // round 100 has no slot
        for (int c = 0; c < 3; ++c) sum += cardKinds[empire.HoldingCards[c]];
        sum += long(FieldText(empire.ShortName).size() + FieldText(empire.LongName).size());
    }
    for (int m = 1; m <= MaxMinors; ++m)
        if (MinorPower[m].Type) sum += Areas[MinorPower[m].HomeArea].Owner;
    sink = sum;
}

inline std::string Contents(const std::string& path) {
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, size_t(n));
    ::close(fd);
    return bytes;
}

// A game in memory is saved, read back and saved again: both saves must read
// with code 0 and be the same bytes. Anything else is a finding.
inline void ExpectSaveReadsBack() {
    ScenEdFlag = ResumedGame ? 0 : 1;  // the kind this run accepts
    const std::string first = ScratchPath("first");
    SavedFN = first;
    if (SaveGame() != SaveOk) std::abort();
    const std::string firstBytes = Contents(first);
    if (ReadScenFile(first) != ScenReadOk) std::abort();
    SavedFN = ScratchPath("second");
    if (SaveGame() != SaveOk) std::abort();
    if (Contents(SavedFN) != firstBytes) std::abort();
}

// A fresh state the reader fills, of the kind the input says it is, so most
// inputs get past the header.
inline void FreshState(const uint8_t* data, size_t size) {
    AllocGlobalData();
    NumAreas = MaxAreas;
    ResumedGame = size > 3 && !(data[3] & 1) ? 1 : 0;
}

}  // namespace fuzz
