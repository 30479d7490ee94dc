#pragma once

class Component;
class QQuickItem;

// Shows the loader in the panel's place.
void hideForRequest(QQuickItem* panel);
// Until the screen becomes inactive, brings the panel back when the server fails or refuses to start a match.
void showAgainOnFailure(Component& screen, QQuickItem* panel);
// Stops the loader and, for an error code, opens its popup. True for success.
bool requestSucceeded(int code);
