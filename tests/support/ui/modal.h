#pragma once
// Acting on modal windows from a test: the action runs inside the modal's
// own event loop, as a player would click there.

#include <functional>

class QWidget;

// Runs `action` on the next modal widget that appears (a widget that is
// already modal when this is called does not count). Actions still waiting
// when a test ends are dropped.
void onNextModal(std::function<void(QWidget*)> action);
// Drops every waiting action; true when there was one.
bool cancelModalActions();
// Processes pending events, for `ms` milliseconds when given.
void pump(int ms = 0);
