#pragma once

#include <QtGlobal>

// The most that each kind of transfer may bring, well above the largest real one: a transfer past its bound fails as
// a lost connection would.
namespace TransferLimit {

// The game server's answer to a batch of requests; the largest, a login with a full lobby, is some tens of KiB.
inline constexpr qint64 Answer = 16 << 20;
// The settings file, the editorial files and other texts, which are a few KiB.
inline constexpr qint64 Text = 4 << 20;
// A poster, an icon, an avatar or a banner; the posters are some 50 KiB.
inline constexpr qint64 Picture = 8 << 20;
// An excerpt of 30 s, some 300 KiB at the file server's 80 kbit/s.
inline constexpr qint64 Excerpt = 16 << 20;

} // namespace TransferLimit
