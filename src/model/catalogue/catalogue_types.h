/*
 * Names the codes for links, music services, sync states, likes and sign-in; MovieLink::key() also
 * does arithmetic with LinkType's numbers.
 */
#pragma once

#include "core/config/provider_type.h"

// The numbers are the server's.

enum class LinkType { Music = 1, Video = 2 };
enum class MusicServiceType { None = 0, Deezer = 1, Spotify = 2 };
enum class ServiceSyncType { None = 0, Done = 1, Error = 2, Todo = 3 };
enum class LikeType { None = 0, Like = 1, Dislike = 2 };
// None is -1 here because 0 is already taken by NotAuthenticated.
enum class ServiceAuthType { None = -1, NotAuthenticated = 0, NoAccount = 1, Authenticated = 2 };
