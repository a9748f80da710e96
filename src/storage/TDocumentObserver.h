// SPDX-License-Identifier: GPL-3.0-or-later
// How the storage code tells the document above it that something changed, without calling up:
// one notification carrying what changed. The document is the one observer of its data module
// (which passes on its undo history's changes too); it acts on what concerns it and tells its view.
#pragma once

// What changed.
enum class TDocumentChange {
    Modified,      // the timeline became modified, or was saved
    History,       // the steps of the undo history changed: the Undo and Redo commands follow
    Restored,      // an undo or redo put rows and settings back: the display shows them again
    EntrySet,      // the time entry set follows a new current event row (filled when read)
    EventInserted, // an event row was inserted
    GroupInserted, // a group row was inserted
    GroupRow,      // the current group row changed
    EventCount,    // the event table or query opened: its "%d/%d events" text changed
};

class TDocumentObserver {
public:
    virtual ~TDocumentObserver() = default;
    virtual void DocumentChanged(TDocumentChange change) = 0;
};
