#pragma once

#include "Dice.h"
#include "Hands.h"
#include "Sight.h"

#include <map>

/// Does one thing at random to whatever is on the screen, and says what on the standard output.
class Monkey {
public:
    /// A patient one always waits for the program, which makes a run more nearly repeatable.
    Monkey(uint32 seed, bool patient);

    void Act();
    /// Gets rid of the menu or alert that holds a thread up. False when there is none.
    bool AnswerWhatWaits();

    /// How many actions each class of window has had.
    const std::map<std::string, int32>& Visits() const { return m_visits; }

    /// The folder that holds the files that it opens, imports, drops and saves.
    static std::string Toy(const std::string& name = {});

private:
    struct Trick;
    static const Trick kTricks[];

    void ActIn(const Sight& sight);
    void Say(const Sight& sight, const std::string& what);
    BPoint Aim(const Sight& sight, const char* verb, const std::vector<Sight::Target>& targets);
    BPoint Aim(const Sight& sight, const char* verb) { return Aim(sight, verb, sight.targets); }
    std::string AnyToy();
    bool ChooseFile(const Sight& sight);

    void Click(const Sight& sight);
    void ClickWithModifier(const Sight& sight);
    void ClickSecondary(const Sight& sight);
    void DoubleClick(const Sight& sight);
    void Drag(const Sight& sight);
    void DragElsewhere(const Sight& sight);
    void Hover(const Sight& sight);
    void TurnWheel(const Sight& sight);
    void Drop(const Sight& sight);
    void OpenMenu(const Sight& sight);
    void Type(const Sight& sight);
    void FillField(const Sight& sight);
    void PressKey(const Sight& sight);
    void PressShortcut(const Sight& sight);
    void ShowCalendar(const Sight& sight);
    void PressFunctionKey(const Sight& sight);
    void Resize(const Sight& sight);
    void Close(const Sight& sight);
    void OpenFromOutside(const Sight& sight);

    Dice m_dice;
    Hands m_hands;
    const bool m_patient;
    size_t m_hasteLeft = 0;
    int32 m_count = 0;
    std::map<std::string, int32> m_visits;
};
