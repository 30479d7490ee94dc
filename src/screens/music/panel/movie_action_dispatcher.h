#pragma once

#include "platform/scene/component.h"

// What the buttons of a track panel do.
class IMovieScript {
public:
    virtual ~IMovieScript() = default;

    virtual void Close() = 0;
    virtual void PlayMusic(bool play) = 0;
    virtual void OpenDeezerAuth() = 0;
    virtual void Share() = 0;
    virtual void Like(bool like) = 0;
    virtual void OpenURLSchedule() = 0;
};

// Lets the one track panel layout serve either script: it forwards the buttons to the IMovieScript that it is given.
class MovieActionDispatcher : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QObject, script)

public:
    Q_INVOKABLE void Close() { forward(&IMovieScript::Close); }
    Q_INVOKABLE void PlayMusic(bool play) { forward(&IMovieScript::PlayMusic, play); }
    Q_INVOKABLE void OpenDeezerAuth() { forward(&IMovieScript::OpenDeezerAuth); }
    Q_INVOKABLE void Share() { forward(&IMovieScript::Share); }
    Q_INVOKABLE void Like(bool like) { forward(&IMovieScript::Like, like); }
    Q_INVOKABLE void OpenURLSchedule() { forward(&IMovieScript::OpenURLSchedule); }

private:
    template <class... Args>
    void forward(void (IMovieScript::*operation)(Args...), Args... args) {
        if (auto* target = dynamic_cast<IMovieScript*>(script))
            (target->*operation)(args...);
    }
};
