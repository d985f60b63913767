/** @file specops.h The protocol every special-operation card command shares: start, area, yes/no requester, effect. */
#pragma once

#include <cstdint>

#include "ops/opcmd.h"

// The lines of a panel prompt: two or three, the last may be null.
struct TPanelLines {
    const char* l1;
    const char* l2;
    const char* l3;
    uint32_t* colour;
};

// A card command. The most-derived constructor makes its refusal checks and
// then calls Start, which may end the command: the constructor returns at
// once after it, and whoever created the command looks at OpCmd.
class TSpecOpCmd : public TOpCmd {
public:
    void HandleAreaSelection(short area) override;
    void HandleAreaRequester(short choice) override;
    void HandleAWnSelection() override;

    short Kind() const { return kind_; }
    // Areas the card may be played on now, counted at the start.
    short Candidates() const { return candidates_; }

protected:
    TSpecOpCmd(short kind);
    // The map in the card's mode, the areas that pass marked in boxMode, and
    // the base window's area handled or the prompt shown; with no area
    // (unless alwaysPrompts) the "none" lines and the command ends.
    void Start(int16_t boxMode, const TPanelLines& prompt, const TPanelLines& none, bool alwaysPrompts = false);
    // A refusal before anything is marked: the lines, and the card stays.
    void RefuseCard(const TPanelLines& lines);

    // With `messages`, the first failing condition is shown in the base window.
    virtual bool Test(short area, bool messages) = 0;
    virtual void ShowMode() = 0;
    virtual bool Marked(short area) { (void)area; return true; }
    virtual void Selected(short area) { (void)area; }
    virtual const char* Button() const = 0;
    // The card's effect on the area; DeleteHCard and the box follow.
    virtual void Apply(short area) = 0;

    // The test's first failing condition, in LTBLUE; false for chaining.
    bool Fail(const char* text, bool messages);
    void ShowBaseArea(short area);
    void BaseMsg(const char* text, uint32_t colour);

private:
    short kind_;
    short candidates_ = 0;
};

// The other empires' ties in the area.
uint16_t ForeignTies(short emp, short area);
