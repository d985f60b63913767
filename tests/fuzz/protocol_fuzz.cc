/** @file protocol_fuzz.cc Fuzz target: the readers of the network messages, and writing back what they accept. */
#include <cstdint>
#include <cstdlib>

#include "net/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto m = net::ReadClientMessage(bytes, QSize(640, 480))) {
        // What is accepted stays inside its limits, and writes back to the same message.
        if (m->x < 0 || m->x >= 640 || m->y < 0 || m->y >= 480 || m->code.size() > net::MaxCodeChars) std::abort();
        QByteArray again;
        if (m->type == net::Type::Join) again = net::WriteJoin(m->code);
        if (m->type == net::Type::Click) again = net::WriteClick(m->x, m->y);
        if (m->type == net::Type::Key) again = net::WriteKey(m->key, m->modifiers, m->text);
        if (m->type == net::Type::Command) again = net::WriteCommand(m->command);
        const auto back = net::ReadClientMessage(again, QSize(640, 480));
        if (!back || back->type != m->type || back->code != m->code || back->x != m->x || back->key != m->key)
            std::abort();
    }
    if (const auto m = net::ReadHostMessage(bytes)) {
        for (const auto& part : m->parts)
            if (part.rect.isEmpty() || part.rect.right() >= m->place.width()) std::abort();
        for (const auto* tiles : {&m->keep, &m->repeat})
            for (const net::TileSlot& t : *tiles)
                if (net::TileRect(t.at, m->place.size()).isEmpty() || t.slot < 0 || t.slot >= net::CachedTiles)
                    std::abort();
    }
    return 0;
}
