#pragma once

#include "server/api/call.h"

// The sub-requests, by the file that answers them. post.cpp gives each its code.
namespace server::requests {

// login.cpp
Handler logIn, createAccount, logOut, forgottenPassword;

// profile.cpp
Handler gold, facebookProfile, changeLanguage, changeCountry, switches, editProfile, optIn;
Handler streamingState, unlinkStreaming;

// lobby.cpp
Handler lobby, waitingCount, challengeAction;

// challenge.cpp
Handler newChallenge, replyToChallenge, sendAnswers;

// result.cpp
Handler matchResult;

// opponents.cpp
Handler affinityPlayers, affinity, recentOpponents, opponentsOf, opponentNews;

// rankings.cpp
Handler ranking, periods;

// music.cpp
Handler likeTrack, sheet, likedTracks, lastTracks, topLikes;

// playlists.cpp
Handler playlists, favouritePlaylists, lastPlaylist;

// promos.cpp
Handler promos;

// messages.cpp
Handler senders, conversation, sendMessage, deleteConversation, blockPlayer, translationUsed;

} // namespace server::requests
