#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/views.h"
#include "platform/platform.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace lumeira {

// The one window of the program ("Form1"): the tool strip, the five stacked
// views, the status bar, the menus and the one-second timer that first runs the
// start-up and then keeps the caption clock. The handlers carry the names of the
// controls and events they serve; each reads as a few calls into the engine and
// a few widget updates.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(Platform& platform, std::string appDir, QWidget* parent = nullptr);
  ~MainWindow() override;

  AppState& State() { return state_; }
  const AppState& State() const { return state_; }

  // Text of status panel 1..3.
  std::string StatusText(int panel) const;
  void SetStatusText(int panel, const std::string& text);

  // --- start-up and timer ---
  void timeupdate();
  // The start-up loader: data files, folders, reading view, tool strip and menus.
  void RunLoader();
  // Shows what the loader had to say about missing data files, once.
  void ReportLoaderMessages();

  // --- views ---
  void ShowReadingView();
  void dl29Click();
  void profClick();
  void editorClick();
  void Internet1Click();
  void SpeedButton1Click();

  // --- interface language and edition ---
  void ApplyLanguage();
  void ApplyEdition();
  void Image1Click() { SwitchLanguage(1); }
  void Image2Click() { SwitchLanguage(2); }
  void Image3Click() { SwitchLanguage(3); }
  void Image4Click() { SwitchEdition(1); }
  void Image5Click() { SwitchEdition(2); }
  void Image6Click() { SwitchEdition(3); }

  // --- reading ---
  // The reference lookup on ReferenceText, with its Show.
  void RunLookup();
  void seta1Click();
  void seta2Click();
  void livro_atualClick();
  void ComboBox4Select(int index);
  void ListBox1Click();
  void OpenEntry();
  void Memo1Change();
  void RichEdit1Change();

  // --- search box ---
  void Edit1Change();
  void Button1Click() { HandleBoxRequest(); }
  void HandleBoxRequest();
  void RadioButton1Click() { SelectScope(1); }
  void RadioButton2Click() { SelectScope(2); }
  void RadioButton3Click() { SelectScope(3); }
  void cb1Click();
  void cb2Click();
  void cb3Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildToolStrip(QWidget* central);
  void BuildReadingView();
  void BuildProphecyView();
  void BuildNotesView();
  void BuildWebView();
  void BuildMailView();
  void BuildStatusBar();
  void BuildMenus();
  void FormCreate();

  void StartUp();
  void FillScreen();
  void ClockTick();
  int StartEdition();

  void ShowOnly(QWidget* panel);
  void OpenOtherView(OtherView view, QWidget* panel);

  void SwitchLanguage(int language);
  void SwitchEdition(int edition);
  void ShowLanguageIndicator(int language);
  void ShowEditionIndicator(int edition);
  void ApplyEditionTables();
  void ShowMessages(const std::vector<std::string>& messages);

  void SetMemoText(const std::string& text);
  void ExpandInline(QWidget* pane);
  void RunBoxSearch(const std::string& query, const std::string& boxText, int startSecond);
  void SelectScope(int scope);
  static void SetBold(QWidget* control, bool bold);
  void ApplyStep(const std::string& current, const std::string& previous, const std::string& next);

  // Steps of the start-up and of applying an edition that later parts of the
  // program fill in.
  void RestoreSavedSearches();
  void ApplyDisplayPreferences();
  void RefillProphecyRows();
  void RebuildReadingLists();
  void ShowWaitingPage();
  void ShowPlanReadingList();
  void FetchLinkList();
  void SaveSlotFiles();

  Platform& platform_;
  AppState state_;
  bool expanding_ = false;
  bool settingMemoText_ = false;
  bool startedUp_ = false;
  std::vector<std::string> loaderMessages_;

  QTimer* Timer1 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;

  // Tool strip
  QWidget* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QCheckBox* cb1 = nullptr;
  QCheckBox* cb2 = nullptr;
  QCheckBox* cb3 = nullptr;
  QCheckBox* cb4 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* button1 = nullptr;
  std::vector<QToolButton*> pes;
  QToolButton* SpeedButton1 = nullptr;
  std::vector<QToolButton*> images;   // Image1..Image6
  std::vector<QFrame*> languageBars;  // mib, mii, mis
  std::vector<QFrame*> editionBars;   // mbb, mbi, mbs
  QToolButton* dl29 = nullptr;
  std::vector<QProgressBar*> progressBars;

  // Views
  QWidget* Panel4 = nullptr;
  QWidget* Panel3 = nullptr;
  QWidget* Panel2 = nullptr;
  QWidget* Panel6 = nullptr;
  QWidget* Panel9 = nullptr;

  QPushButton* seta1 = nullptr;
  QPushButton* livro_atual = nullptr;
  QPushButton* seta2 = nullptr;
  QComboBox* ComboBox4 = nullptr;
  QToolButton* dl3 = nullptr;
  QToolButton* dl4 = nullptr;
  QToolButton* dl5 = nullptr;
  QToolButton* dl6 = nullptr;
  QPlainTextEdit* memo1 = nullptr;
  QListWidget* ListBox1 = nullptr;

  QLabel* Label5 = nullptr;
  QTextEdit* memo2 = nullptr;
  QLabel* Label4 = nullptr;
  QTextEdit* memo3 = nullptr;
  QListWidget* ListBox3 = nullptr;

  QComboBox* ComboBox2 = nullptr;
  QComboBox* ComboBox3 = nullptr;
  QTextEdit* RichEdit1 = nullptr;
  QListWidget* ListBox2 = nullptr;

  QComboBox* ComboBox1 = nullptr;
  QWidget* WebBrowser1 = nullptr;

  QLabel* statusPanels[3] = {nullptr, nullptr, nullptr};
  QMenu* PopupMenu1 = nullptr;
};

}  // namespace lumeira
