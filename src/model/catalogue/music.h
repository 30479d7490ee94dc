/*
 * Declares a track that starts with the basics from a list record, gains details through
 * AddDetailFromJSON, and gets its sound and picture by separate downloads. The three are
 * independent: `complete` says nothing about `audio` or `poster`. Instances must live in a
 * shared_ptr, since the downloads and events hand out shared pointers to them.
 */
#pragma once

#include "model/catalogue/catalogue_types.h"
#include "model/records.h"
#include "platform/audio/audio_clip.h"
#include "platform/data/json.h"
#include "platform/time/event.h"
#include "platform/ui/sprite.h"

#include <QMap>

// One track of the catalogue. Its excerpt and its poster are downloaded on demand.
class Music : public std::enable_shared_from_this<Music> {
public:
    // By the server's word; value() gives None for any other.
    static inline const QMap<QString, ServiceSyncType> syncTypes{{"non", ServiceSyncType::None},
                                                                 {"ok", ServiceSyncType::Done},
                                                                 {"ko", ServiceSyncType::Error},
                                                                 {"afaire", ServiceSyncType::Todo}};

    // Static, so a listener hears about every track and has to compare the MusicPtr with the one
    // it waits for.
    static inline Event<MusicPtr> OnAudioLoaded;
    static inline Event<MusicPtr> OnAudioError;
    static inline Event<MusicPtr> OnPosterLoaded;
    static inline Event<MusicPtr> OnPosterError;

    // Fixed for the object's life, so a later record for the same track can't move it to another
    // film or retitle it.
    const QString id;
    const QString movieId;
    const QString title;
    // "-1" when there is no address.
    QString posterUrl;
    bool like = false;
    bool onDeezer = false;
    ServiceSyncType serviceSync = ServiceSyncType::None;

    // The details, once `complete`.
    bool complete = false;
    QString copyright;
    QString audioUrl;
    // Stays -1 until a detail record brings a duration.
    int audioDuration = -1;
    ProviderType audioProvider = ProviderType::None;

    // Null until loaded.
    Sprite poster;
    AudioClip audio;

    Music(QString trackId, QString filmId, QString trackTitle, QString posterAddress = {}, bool liked = false,
          bool hasDeezerLink = false, ServiceSyncType sync = ServiceSyncType::None);

    void AddDetailFromJSON(const Json& detail);
    // "ok" gives Done. An unknown or empty word gives the enum's zero value, which is None, and so
    // overwrites an earlier state.
    void SetServiceSync(const QString& word) { serviceSync = syncTypes.value(word); }

    void LoadAudio();
    void LoadPoster();

    QString ToString() const;

private:
    void receiveAudio(const AudioClip& clip);
    void receivePoster(const Sprite& picture);

    // True from the request to its reply; each keeps its own download from being started twice.
    bool _audioLoading = false;
    bool _posterLoading = false;
};
