#pragma once
// The main window: the coin and the seven dice with their result cells, the
// custom die, the totaler, the color menus, and the commands Exit and About.
//
// It is built once from the tables in layout.h and lives until Exit. Its state
// is held by its controls and by one member, RunningTotal; it keeps nothing
// between runs. Each group of handlers below has a file of its own, which
// opens with a wire function that finds the group's controls by name and
// connects them.
#include "app/platform.h"
#include "app/toolkit/check_box.h"
#include "app/toolkit/label.h"
#include "app/toolkit/text_box.h"
#include "app/toolkit/timer.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>

// What RollDice rolls: 1 the coin, 2 to 8 the d4 to the d100, 9 all eight.
// Single precision, as "???" draws it.
using RollKind = float;

class frmKestrin3 : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmKestrin3(Platform& platform = Platform::standard());

  void RollDice(RollKind kind);

  std::int16_t RunningTotal = 0;

  // The controls that hold state, by their names in the layout.
  tk::Surface* client = nullptr;
  std::array<tk::Label*, 8> Label1{};  // the result cells
  tk::Label* Label2 = nullptr;         // the total display
  tk::Label* Label3 = nullptr;         // "Number of sides"
  tk::Label* Label4 = nullptr;         // "Result"
  tk::Label* Label5 = nullptr;         // the custom die's result
  tk::Label* Label6 = nullptr;         // "CUSTOM DICE"
  tk::Label* Label7 = nullptr;         // "TOTALER CONTROLS"
  tk::TextBox* Text1 = nullptr;        // the sides box
  tk::CheckBox* Check1 = nullptr;      // "Enabled"
  tk::Timer* Timer1 = nullptr;         // the color timer
  QAction* mnuOn = nullptr;
  QAction* mnuOff = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Handler = std::function<void()>;

  // dice_window/frm_kestrin3.cpp
  void buildMenus();
  void buildClientArea();
  void onButton(const char* name, const Handler& handler);
  void onMenu(const char* name, const Handler& handler);
  void onButtonOrMenu(const char* button, const char* item, const Handler& handler);
  void wireExitAndAbout();

  // dice_window/roll_engine.cpp
  void wireRollEngine();
  void rollRandomKind();
  void ClearCells();
  void blankResultCells();

  // dice_window/custom_die.cpp
  void wireCustomDie();
  void rollCustomDie();

  // totaler/totaler.cpp
  void wireTotaler();
  void AddToTotal(double amount);
  void checkLimit();
  void clearTotaler();
  void switchTotaler(bool on);
  void switchTotalerFromMenu(bool on);

  // colors/colors.cpp
  void wireColors();
  void setColorScheme(tk::Color color);
  void setRandomColorScheme();

  Platform& platform_;
};
