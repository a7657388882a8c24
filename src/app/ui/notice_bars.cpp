/*
 * Stacks one coloured bar for each notice and keeps the keys the reader has silenced in a text
 * file. Show builds the widgets and stores their pointers in bars_; the buttons' handlers go
 * through Close, which takes the entry out before the frame is deleted. Silence rewrites the key
 * file, and Silenced reads it again on a later Show, so a key takes effect without being held in
 * memory.
 */
#include "app/ui/notice_bars.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/small_file.h"
#include "i18n/language_lines.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

constexpr const char* kSilencedFile = "avisos.txt";
const QColor kNoticeColour(255, 248, 196);

}  // namespace

// The file name is appended as it is, so configDir has to end in a separator. With no bars yet the
// widget hides itself until the first Show.
NoticeBars::NoticeBars(std::string configDir, LineText uiText, QWidget* parent)
    : QWidget(parent),
      silencedFile_(std::move(configDir) + kSilencedFile),
      uiText_(std::move(uiText)) {
  setObjectName("NoticeBars");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  hide();
}

bool NoticeBars::Showing(const std::string& key) const {
  return std::any_of(bars_.begin(), bars_.end(),
                     [&key](const Bar& bar) { return bar.Shown.Key == key; });
}

void NoticeBars::Show(Notice notice) {
  // A key already in a bar is dropped even when its text differs; once that bar is closed the key
  // can be shown again.
  if (Showing(notice.Key) || (notice.MayBeSilenced && Silenced(notice.Key))) return;
  Bar bar;
  bar.Frame = Named(new QWidget(this), ("notice_" + notice.Key).c_str());
  bar.Frame->setAutoFillBackground(true);
  QPalette palette = bar.Frame->palette();
  palette.setColor(QPalette::Window, OnPalette(kNoticeColour));
  palette.setColor(QPalette::WindowText, OnPalette(Qt::black));
  bar.Frame->setPalette(palette);
  auto* row = new QHBoxLayout(bar.Frame);
  row->setContentsMargins(8, 4, 4, 4);
  bar.Text = Named(new QLabel(bar.Frame), "noticeText");
  bar.Text->setWordWrap(true);
  bar.Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(bar.Text, 1);
  // The handlers hold the frame and not the Bar, because bars_ moves its entries when it grows or
  // loses one, while the frame keeps its address.
  QWidget* frame = bar.Frame;
  if (notice.ActionLine != 0) {
    bar.Action = Named(new QPushButton(bar.Frame), "noticeAction");
    row->addWidget(bar.Action);
    GuardedConnect(bar.Action, &QPushButton::clicked, this, [this, frame, action = notice.Action] {
      // Closed first, so that the bar is gone even if the action throws, and the action may show a
      // notice of the same key.
      Close(frame);
      if (action) action();
    });
  }
  if (notice.MayBeSilenced) {
    bar.Silence = Named(new QPushButton(bar.Frame), "noticeSilence");
    row->addWidget(bar.Silence);
    GuardedConnect(bar.Silence, &QPushButton::clicked, this, [this, frame, key = notice.Key] {
      Close(frame);
      Silence(key);
    });
  }
  auto* close = Named(new QToolButton(bar.Frame), "noticeClose");
  close->setText(QString(QChar(0x00D7)));  // ×
  close->setAutoRaise(true);
  row->addWidget(close);
  GuardedConnect(close, &QToolButton::clicked, this, [this, frame] { Close(frame); });
  // The notice is moved only after the handlers have copied its action and key; ApplyLanguage then
  // reads its lines from Shown.
  bar.Shown = std::move(notice);
  ApplyLanguage(bar);
  layout()->addWidget(bar.Frame);
  bars_.push_back(std::move(bar));
  show();
}

void NoticeBars::ApplyLanguage() {
  for (Bar& bar : bars_) ApplyLanguage(bar);
}

void NoticeBars::ApplyLanguage(Bar& bar) {
  std::string text = uiText_(bar.Shown.TextLine);
  if (!bar.Shown.Detail.empty()) text += " " + bar.Shown.Detail;
  bar.Text->setText(ToQString(text));
  if (bar.Action) bar.Action->setText(ToQString(uiText_(bar.Shown.ActionLine)));
  if (bar.Silence) bar.Silence->setText(ToQString(uiText_(lang_line::kDontTellAgain)));
}

void NoticeBars::Close(QWidget* frame) {
  const auto found = std::find_if(bars_.begin(), bars_.end(),
                                  [frame](const Bar& bar) { return bar.Frame == frame; });
  if (found == bars_.end()) return;
  bars_.erase(found);
  frame->hide();
  // The click being handled comes from a button inside this frame, so deletion waits for the event
  // loop.
  frame->deleteLater();
  if (bars_.empty()) hide();
}

bool NoticeBars::Silenced(const std::string& key) const {
  if (!FileExists(silencedFile_)) return false;
  try {
    const auto lines = ReadSmallFileLines(silencedFile_, {.MaxLines = 100});
    return std::find(lines.begin(), lines.end(), key) != lines.end();
  } catch (const FileError&) {
    return false;  // an unreadable file silences nothing
  }
}

void NoticeBars::Silence(const std::string& key) {
  std::vector<std::string> keys;
  // A read error leaves before the write, so an unreadable file is not replaced by one holding the
  // new key alone.
  if (FileExists(silencedFile_)) keys = ReadSmallFileLines(silencedFile_, {.MaxLines = 100});
  keys.erase(std::remove(keys.begin(), keys.end(), std::string()), keys.end());
  if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  WriteFileAtomic(silencedFile_, JoinLinesCrLf(keys));
}

}  // namespace lumeira
