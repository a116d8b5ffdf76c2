#pragma once
// The main window: the coin and the seven dice with their result cells, the
// custom die, the totaler with its adjusters and switch, the color menus and
// the color timer, and Exit.
//
// The window is built once from the tables in layout.h and lives until Exit.
// Its state is held by its controls (captions, check state, visibility,
// colors, the timer's interval, the enabled menu commands) and by one member,
// RunningTotal. The handlers below are grouped by what they serve; each group
// lives in the folder named beside it. The window keeps nothing between runs
// and reads no files.
#include "app/platform.h"
#include "app/toolkit.h"

#include <QMainWindow>

#include <array>
#include <cstdint>

class QAction;

class frmKestrin3 : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmKestrin3(Platform& platform = Platform::standard(), QWidget* parent = nullptr);

  // The totaler's value (totaler/).
  std::int16_t RunningTotal = 0;

  // Controls, by their names in the layout. Command[0] is unused so that
  // Command[n] is the button named Commandn.
  tk::Surface* client = nullptr;
  std::array<tk::Label*, 8> Label1{};
  tk::Label *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
            *Label6 = nullptr, *Label7 = nullptr;
  std::array<tk::Button*, 39> Command{};
  tk::TextBox* Text1 = nullptr;
  tk::CheckBox* Check1 = nullptr;
  tk::Timer* Timer1 = nullptr;
  QAction *mnuOn = nullptr, *mnuOff = nullptr;

  QAction* menuItem(const char* name) const;

  // Exit (dice_window/frm_kestrin3.cpp).
  void Command12_Click();
  void mnuExit_Click();

  // Roll engine (dice_window/roll_engine.cpp).
  void RollDice(float kind);
  void ClearCells();
  void Command10_Click();

  // Custom die (dice_window/custom_die.cpp).
  void Text1_KeyPress(std::int16_t& KeyAscii);
  void Command13_Click();

  // Totaler (totaler/totaler.cpp).
  void Form_Load();
  void AddToTotal(float value);
  void Command14_Click();
  void Label2_Change();
  void Adjuster_Click(std::int16_t step);
  void Check1_Click();
  void mnuOn_Click();
  void mnuOff_Click();

  // Colors and color cycling (colors/colors.cpp).
  void setColorScheme(tk::Color color);
  void mnuRandColor_Click();
  void Timer1_Timer();

  // About box (about/).
  void mnuAbout_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void connectHandlers();
  void connectColorCommands();
  void blankResultCells();
  void switchTotalerOn();
  void switchTotalerOff();

  Platform& platform_;
};
