/** @file seatfile.h The remote seats kept beside a save, so that a resumed game takes its players' codes again. */
#pragma once

#include <QString>

namespace net {

class RemoteSeats;

QString SeatsFileOf(const QString& savePath);
// Writes which seats are remote and a salted hash of each one's code (never
// the code) beside the save just written, replaced whole or not at all.
bool WriteSeatsFile(const QString& savePath, const RemoteSeats& seats);
// Makes the seats kept beside this save remote again with their codes from
// before. False, and the seats untouched, when there is no such file, it does
// not read, or it belongs to other bytes of the save.
bool ReadSeatsFile(const QString& savePath, RemoteSeats& seats);

}  // namespace net
