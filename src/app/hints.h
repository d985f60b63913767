/** @file hints.h The hints of a first game: a short word on what to do, the first time a person meets each moment. */
#pragma once

#include <QString>

class QCheckBox;

enum class Hint : int { Maintenance, Taxation, MainMenu, Requester, Defence, Parley, Card, EndOfRound, Count };

// A person meets the moment of `hint`: unless hints are off or this one was
// shown already, it is shown once the game next waits for that person.
void OfferHint(Hint hint);
// Shows the hint now (the end of a round, just before its question). May wait.
void ShowHintNow(Hint hint);
// "Show hints": hints on again, every one of them unseen.
void ResetHints();
// The text of a hint.
QString HintText(Hint hint);
