// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the open timeline kept outside its tables (the display settings, the views file,
// the background picture). The undo history takes an image of every part when a step begins
// and again when it ends; a part whose images differ belongs to the step, and undo and redo put
// the image back.
#pragma once

#include <QtGlobal>

#include <memory>

class TUndoStatePart {
public:
    class TImage {
    public:
        virtual ~TImage() = default;
        virtual bool Equals(const TImage& other) const = 0;
        // Bytes the image holds, for the history's memory bound.
        virtual qint64 Bytes() const = 0;
    };

    virtual ~TUndoStatePart() = default;
    virtual std::shared_ptr<const TImage> Capture() = 0;
    virtual void Restore(const TImage& image) = 0;
    // A state the display itself holds (events blown away): put back after the display has
    // shown the changed rows again, which would otherwise reset it.
    virtual bool FollowsDisplay() const { return false; }
};

// An image that is a copy of a value compared with ==.
template <class T>
class TUndoValueImage : public TUndoStatePart::TImage {
public:
    TUndoValueImage(T value, qint64 bytes) : Value(std::move(value)), m_bytes(bytes) {}
    bool Equals(const TUndoStatePart::TImage& other) const override {
        const auto* same = dynamic_cast<const TUndoValueImage*>(&other);
        return same && same->Value == Value;
    }
    qint64 Bytes() const override { return m_bytes; }

    const T Value;

private:
    qint64 m_bytes;
};
