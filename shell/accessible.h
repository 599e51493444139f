// Screen-reader access, installed once for the whole program: the lists are
// Qt's own combo boxes (named by their current item, described by their
// tooltip, expanded while open); the panels are labels named by their caption
// or by a name of their own; the pressable strips are buttons with a Press
// action; the picture box is a graphic described by what it shows.
#pragma once

class QComboBox;

// Installs the one accessibility factory of the guide's own widgets.
void installAccessibility();

// Announces every choice the user makes in the list: its new item is sent as
// a name change, which a screen reader speaks also while the list is closed.
void announceChoices(QComboBox* list);
