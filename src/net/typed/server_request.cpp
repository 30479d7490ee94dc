/*
 * Picks one sub-request's share out of an envelope by its code: for code 12, "err12" and "rep12".
 */
#include "net/typed/server_request.h"

#include "net/sub_requests.h"

void IServerRequest::ReceiveServerResponse(const Json& envelope) {
    // Read first, so that an error that throws leaves the model untouched.
    const int error = errorIn(envelope);
    if (const Json* payload = payloadIn(envelope))
        readPayload(*payload);
    // Raised last, so that listeners find the model already updated.
    OnServerResponseReceived.raise(error);
}

int IServerRequest::errorIn(const Json& envelope) const {
    return subRequestError(envelope, _id);
}

int IServerRequest::lenientErrorIn(const Json& envelope) const {
    const Json* error = member(envelope, "err" + std::to_string(_id));
    return error ? intOf(*error).value_or(0) : 0;
}

const Json* IServerRequest::payloadIn(const Json& envelope) const {
    return member(envelope, "rep" + std::to_string(_id));
}

const Json* IServerRequest::field(const Json& payload, const std::string& key) const {
    // An empty list or text counts as having no fields; a number or a filled list throws.
    if (!payload.is_object() && !payload.empty() && payload != "")
        throw std::invalid_argument("rep" + std::to_string(_id) + " is no object");
    return member(payload, key);
}
