/** @file scened_paint.cpp The editor's painting commands: religion, language, population and seafaring. */
#include "app/gamewin.h"
#include "app/options.h"
#include "app/talveron.h"
#include "app/tlcolors.h"
#include "app/tlutils.h"
#include "editor/scened.h"
#include "state/areadef.h"
#include "ui/areawn.h"
#include "ui/legend.h"
#include "ui/mapwn.h"
#include "ui/platform/asked.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/translate.h"

namespace {

// The map in the command's mode with its legend; the base window goes first.
void ShowPaintMap(int16_t mode) {
    // A map already in this mode is not drawn again; only its legend is brought back.
    if (!MapWn) return;
    if (BaseAWn) MapWn->ClearAWn();
    if (MapWn->DispMode == mode)
        MapWn->DispLegendWn();
    else
        MapWn->ShowMap(mode, -1, true);
}

// The painted fields, read and written by name: the records are packed.
enum class PaintField { Religion, Language, PopVal };

int16_t FieldOf(const AreaRecord& a, PaintField field) {
    switch (field) {
        case PaintField::Religion:
            return a.Religion;
        case PaintField::Language:
            return a.Language;
        case PaintField::PopVal:
            return a.PopVal;
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

void SetField(AreaRecord& a, PaintField field, int16_t value) {
    switch (field) {
        case PaintField::Religion:
            a.Religion = value;
            break;
        case PaintField::Language:
            a.Language = value;
            break;
        case PaintField::PopVal:
            a.PopVal = value;
            break;
    }
}

// Writes `value` into the area's field. False (and nothing marked changed)
// when the area already has it.
bool Paint(short area, PaintField field, int16_t value, int16_t mode) {
    // Checked before Areas is indexed. Callers rely on the false result to skip their own use of
    // the area number.
    if (!IsEndeavourArea(area)) return false;
    // The name is shown even when the area already has the value and nothing is painted.
    if (MapWn) MapWn->DispAreaName(area);
    AreaRecord& a = Areas[area];
    if (FieldOf(a, field) == value) return false;
    EditChangeFlag = 1;
    SetField(a, field, value);
    if (MapWn) MapWn->ShowMap(mode, area, true);
    return true;
}

// The empire whose court the area holds, or 0.
int CourtOwner(short area) {
    // The owner is range checked, so a nonzero result can index Empires directly.
    const AreaRecord& a = Areas[area];
    return a.Court && a.Owner >= 1 && a.Owner <= NumPlayers && a.Owner <= MaxEmpires ? a.Owner : 0;
}

}  // namespace

// ---- religion ----

TRelEdCmd::TRelEdCmd() : TOpCmd(CmdRelEd) {
    OpCmd = this;
    ShowPaintMap(ModeReligion);
    // Set before the legend loop, which lights the entry equal to it and puts out the others.
    SelReligion = Catholic;
    // A legend kept from an earlier religion command still marks its pick.
    if (TRelLegend::RelLegend)
        for (int16_t r = 0; r < NumReligions; ++r) TRelLegend::RelLegend->HilightReligion(r, r == SelReligion);
}

void TRelEdCmd::HandleLegendSelection(short religion) {
    if (religion < 0 || religion >= NumReligions) return;
    // The old entry is put out while SelReligion still names it.
    if (TRelLegend::RelLegend) TRelLegend::RelLegend->HilightReligion(SelReligion, false);
    SelReligion = religion;
    if (TRelLegend::RelLegend) TRelLegend::RelLegend->HilightReligion(SelReligion, true);
}

void TRelEdCmd::HandleAreaSelection(short area) {
    // False means an invalid area or an unchanged value. In both cases the empire is left alone,
    // so clicking a court area that already has the religion does not update its owner.
    if (!Paint(area, PaintField::Religion, SelReligion, ModeReligion)) return;
    const int owner = CourtOwner(area);
    // An empire shares the religion of its court area, as MoveCourt also arranges. Its claims are
    // checked again because they depend on how far the religions differ.
    if (owner && Empires[owner].Religion != SelReligion) {
        Empires[owner].Religion = SelReligion;
        CheckForValidClaims(owner);
    }
}

// ---- language ----

TLangEdCmd::TLangEdCmd() : TOpCmd(CmdLangEd) {
    OpCmd = this;
    // The language legend keeps the language picked itself.
    ShowPaintMap(ModeLanguage);
}

void TLangEdCmd::HandleAreaSelection(short area) {
    // Without the legend nothing is picked, and nothing is painted.
    const int16_t code = TLangLegend::LangLegend ? int16_t(TLangLegend::LangLegend->GetSelectedLangCode()) : 0;
    // Code 0 means no language is picked; the click then only shows the area's name.
    if (code == 0) {
        if (IsEndeavourArea(area) && MapWn) MapWn->DispAreaName(area);
        return;
    }
    if (!Paint(area, PaintField::Language, code, ModeLanguage)) return;
    // The court's language carries over to the empire as its religion does, but no claim check
    // follows, as MayClaim looks at religion alone.
    if (const int owner = CourtOwner(area)) Empires[owner].Language = code;
}

// ---- population ----

TPopEdCmd::TPopEdCmd() : TOpCmd(CmdPopEd) {
    OpCmd = this;
    ShowPaintMap(ModePopulation);
    // Painting starts with 0, the middle of the range -3 to 3, and the loop brings a legend that
    // is already open into line with it.
    SelPopVal = 0;
    if (TPopValLegend::PopValLegend)
        for (int16_t v = -3; v <= 3; ++v) TPopValLegend::PopValLegend->HilightPopVal(v, v == SelPopVal);
}

void TPopEdCmd::HandleLegendSelection(short value) {
    // Values outside the seven the legend loop covers are ignored, so the current pick stays
    // valid.
    if (value < -3 || value > 3) return;
    if (TPopValLegend::PopValLegend) TPopValLegend::PopValLegend->HilightPopVal(SelPopVal, false);
    SelPopVal = value;
    if (TPopValLegend::PopValLegend) TPopValLegend::PopValLegend->HilightPopVal(SelPopVal, true);
}

// Population has no counterpart in the empire record here, so the result of Paint is not needed.
void TPopEdCmd::HandleAreaSelection(short area) { Paint(area, PaintField::PopVal, SelPopVal, ModePopulation); }

// ---- seafaring ----

TSFEdCmd::TSFEdCmd() : TOpCmd(CmdSFEd) {
    OpCmd = this;
    if (!MapWn) return;
    MapWn->ClearAWn();
    // Political mode is set first unless the map is already in it, and the seafaring display
    // follows.
    if (MapWn->DispMode != ModePolitical) MapWn->ShowMap(ModePolitical, -1, false);
    MapWn->ShowMap(ModeSeaFaring, -1, false);
    MapWn->CenterAWn3Lines(Tx::N("Select areas"), Tx::N("to set/unset"), Tx::N("seafaring"), LTBLUE);
}

TSFEdCmd::~TSFEdCmd() {
    if (GameEnding) return;
    if (MapWn) MapWn->ClearAWn();
    // Set on the way out so that the map is restored after the command; skipped when the game is
    // ending.
    RestoreMap = 1;
}

void TSFEdCmd::HandleAreaSelection(short area) {
    if (!IsEndeavourArea(area)) return;
    if (MapWn) MapWn->DispAreaName(area);
    EditChangeFlag = 1;  // also for a refused click
    AreaRecord& a = Areas[area];
    // Seafaring can be removed from any area, but given only to one whose first sea zone is not 0.
    // The others get the land-locked message.
    if (a.SeaFaring)
        a.SeaFaring = 0;
    else if (a.SeaZone[0] != 0)
        a.SeaFaring = 1;
    else {
        const AskedScope asked(AskedHost);
        MessageBox(MainWin, Tx::tr("Can't be SeaFaring"), Tx::tr("Land-locked"), MB_OK);
    }
    // The message box may have been open in between, so both are checked before the map is used.
    if (GameEnding || !MapWn) return;
    MapWn->ColorArea(area);
    MapWn->ShowMap(ModeSeaFaring, -1, false);
}

void TSFEdCmd::HandleAWnSelection() {
    if (MapWn) MapWn->ClearAWn();
    // A click on the area window ends the command. DeleteOpCmd comes last because this object must
    // not be used after it.
    RestoreMap = 1;
    DeleteOpCmd(this);
}
