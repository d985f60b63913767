/** @file spopcmds.h The card commands Recognition of Claim, Dynastic Inheritance, Diplomatic Coup, Subversion and Religious Fervor. */
#pragma once

#include "events/specops.h"
#include "ui/platform/translate.h"

// Connects each card's own test and effect to the hooks of TSpecOpCmd through short forwarding
// overrides. The tests are public, so other code holding a command can ask about an area, while
// the effects stay protected and run through Apply. Two classes also carry a public value that
// Selected fills in for the effect that follows.
class TROCCard : public TSpecOpCmd {
public:
    TROCCard();
    bool ChkROCPlay(short area, bool messages);

protected:
    bool Test(short area, bool messages) override { return ChkROCPlay(area, messages); }
    void ShowMode() override;
    const char* Button() const override { return Tx::N("Claim"); }
    void Apply(short area) override { RecognitionOfClaim(area); }
    void RecognitionOfClaim(short area);
};

class TDynInh : public TSpecOpCmd {
public:
    TDynInh();
    bool ChkDynInh(short area, bool messages);

protected:
    bool Test(short area, bool messages) override { return ChkDynInh(area, messages); }
    void ShowMode() override;
    // Depends on the claim held in BaseArea, so the answer can change with each selection.
    const char* Button() const override;
    void Apply(short area) override { DynasticInheritance(area); }
    void DynasticInheritance(short area);
};

class TDipCoup : public TSpecOpCmd {
public:
    TDipCoup();
    bool ChkDipCoup(short area, bool messages);

protected:
    bool Test(short area, bool messages) override { return ChkDipCoup(area, messages); }
    void ShowMode() override;
    void Selected(short area) override;
    const char* Button() const override { return Tx::N("Remove"); }
    void Apply(short area) override { DiplomaticCoup(area); }
    void DiplomaticCoup(short area);
};

class TSubversion : public TSpecOpCmd {
public:
    TSubversion();
    bool ChkSubvert(short area, bool messages);
    // The chance (minor power) or rebellion value (empire) of the area.
    static short CalcSubvValue(short emp, short area);
    // Set by Selected; while it is 0, a minor power cannot be overthrown.
    short SubvValue = 0;

protected:
    bool Test(short area, bool messages) override { return ChkSubvert(area, messages); }
    void ShowMode() override;
    // Limits the marked areas without narrowing what ChkSubvert accepts.
    bool Marked(short area) override;
    void Selected(short area) override;
    const char* Button() const override { return Tx::N("Subvert"); }
    void Apply(short area) override { SubvertArea(area); }
    void SubvertArea(short area);
    void ShowNewOwner(short area);
};

class TRelConv : public TSpecOpCmd {
public:
    TRelConv();
    bool CanConvert(short area, bool messages);
    // Nonzero converts the area at once, zero only adds conversion turns. Set by Selected for the
    // area in hand.
    uint8_t ConvNow = 0;

protected:
    bool Test(short area, bool messages) override { return CanConvert(area, messages); }
    void ShowMode() override;
    void Selected(short area) override;
    // Meaningful once Selected has set ConvNow; before that it gives "Convert+".
    const char* Button() const override { return ConvNow ? Tx::N("Convert") : Tx::N("Convert+"); }
    void Apply(short area) override { ReligConversion(area); }
    void ReligConversion(short area);
};
