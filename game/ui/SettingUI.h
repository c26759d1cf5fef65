#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The settings canvas ("Canvas"): four panels that fade one into the next (main, control,
/// language, audio), and the panel's own two-language switch kept in "whatlang".
class SettingUI : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> panel1, panel2, panel3, panel4;
    std::array<eng::Ref<eng::GameObject>, 5> P1Button;
    std::array<eng::Ref<eng::GameObject>, 4> P2Button;
    std::array<eng::Ref<eng::GameObject>, 4> P3Button;
    std::array<eng::Ref<eng::GameObject>, 5> P4Button;
    eng::Ref<eng::GameObject> P1Text, P1Pic, P2Text, P3Text, P4Text, P4Text1, P4Text2;
    /// The lesson scenes' own control panel (set-up; used as panel 2 there).
    eng::Ref<eng::GameObject> Panel2;
    /// Every object tagged "SettingsBtnText": the main panel's button labels.
    std::vector<eng::Ref<eng::GameObject>> BtnTexts;
    int activepanel = 1;
    int fixedframei = 10;
    std::string lang;

    static constexpr float kTextOffSeconds = 0.01f;
    static constexpr float kTextOnSeconds = 0.7f;

    SettingUI();
    void awake() override;

    /// Leaves the active panel for panel `whichi2`.
    void PanelSelectout(int whichi2);
    /// Shows panel `whichi` (numbers outside 1..4 only set `activepanel`).
    void PanelSelectin(int whichi);
    /// "chi" or "eng": stores the choice and writes the panel's texts; anything else: nothing.
    void changelang(const std::string& lang);
    /// The test scene "2" of the panel's makers (not in the shipped flow; logged when absent).
    void gotest();
    void clickforads() {}

private:
    /// The control panel's speed row label (not there in a lesson's own control panel).
    eng::Ref<eng::GameObject> speedLabel_;
    void lookUp();
    void writeTexts(bool chinese);
    eng::Routine turnBtnText(bool on, float seconds);
};
