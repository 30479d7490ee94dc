#pragma once

#include "platform/data/json.h"
#include "platform/time/event.h"

#include <cstdint>

// Carries 0 for success, else the sub-request error.
using ServerResponseReceived = Event<int>;

// One sub-request as an object: fill it with its Prepare(), listen to it, hand it to Connexions::SendRequest().
// It may be sent any number of times.
class IServerRequest {
public:
    virtual ~IServerRequest() = default;

    ServerResponseReceived OnServerResponseReceived;

    std::uint8_t id() const { return _id; }
    const QString& label() const { return _label; }
    const Json& parameters() const { return _parameters; }

    // Reads this request's own keys of the envelope, writes the model and raises the event.
    virtual void ReceiveServerResponse(const Json& envelope);

protected:
    IServerRequest(std::uint8_t id, QString label) : _id(id), _label(std::move(label)) {}

    // Throws on an error that is no number.
    virtual int errorIn(const Json& envelope) const;
    // For the requests to which an error that is no number means success.
    int lenientErrorIn(const Json& envelope) const;
    const Json* payloadIn(const Json& envelope) const;
    // Called whatever the error.
    virtual void readPayload(const Json& /*payload*/) {}
    // Null when the payload lacks the key or is empty. Throws on any other payload that is no object.
    const Json* field(const Json& payload, const std::string& key) const;

    Json _parameters = Json::object();

private:
    std::uint8_t _id;
    QString _label;
};
