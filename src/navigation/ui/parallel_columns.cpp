#include "navigation/ui/parallel_columns.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "scripture/book_tables.h"
#include "scripture/edition_texts.h"

namespace lumeira {

namespace {

// The toggle's place on the tool strip: right of the back button, on the
// flags' row.
constexpr QRect kToggleGeometry(760, 32, 28, 26);
// The verse numbers' column, in pixels.
constexpr int kNumberWidth = 40;

// Two columns side by side, for the toggle.
QIcon ColumnsIcon() {
  QPixmap icon(16, 16);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setPen(QColor(0, 0, 128));
  for (int left : {1, 9}) {
    painter.drawRect(left, 1, 5, 13);
    for (int y = 4; y <= 11; y += 3) painter.drawLine(left + 1, y, left + 4, y);
  }
  painter.end();
  return QIcon(icon);
}

QString Html(const std::string& cp1252) {
  return ToQString(cp1252).toHtmlEscaped();
}

}  // namespace

ParallelColumns::ParallelColumns(ViewHost& host, EditionTexts& editions, QWidget* parent)
    : QWidget(parent), host_(host), editions_(editions) {
  setObjectName("PanelParalelo");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  header_ = Named(new QWidget(this), "CabecalhoParalelo");
  headerRow_ = new QHBoxLayout(header_);
  headerRow_->setContentsMargins(2, 1, 18, 1);
  headerRow_->setSpacing(2);
  memoParalelo = Named(new QTextEdit(this), "memoParalelo");
  memoParalelo->setReadOnly(true);
  memoParalelo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  memoParalelo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont paneFont("Sans Serif");
  paneFont.setPixelSize(17);
  memoParalelo->setFont(paneFont);
  column->addWidget(header_);
  column->addWidget(memoParalelo, 1);

  Paralelo = Named(new QToolButton(host.ToolStrip()), "Paralelo");
  Paralelo->setCheckable(true);
  Paralelo->setAutoRaise(true);
  Paralelo->setIcon(ColumnsIcon());
  Paralelo->setPopupMode(QToolButton::MenuButtonPopup);
  Paralelo->setGeometry(kToggleGeometry);
  Paralelo->setToolTip(U("Edições lado a lado"));
  editionMenu_ = Named(new QMenu(Paralelo), "EdicoesParalelo");
  for (const Edition edition : kEditions) {
    QAction* item = editionMenu_->addAction(QString::number(EditionNumber(edition)));
    item->setObjectName(QString("EdicaoParalelo%1").arg(EditionNumber(edition)));
    item->setCheckable(true);
    GuardedConnect(item, &QAction::triggered, this, [this, edition] { EditionTicked(edition); });
    editionItems_.push_back(item);
  }
  Paralelo->setMenu(editionMenu_);
  GuardedConnect(Paralelo, &QToolButton::clicked, this, &ParallelColumns::ParaleloClick);
  GuardedConnect(editionMenu_, &QMenu::aboutToShow, this, &ParallelColumns::ShowEditionMenu);
}

void ParallelColumns::RestoreChoice() {
  try {
    choice_ = ReadParallelChoice(host_.Paths().ConfigDir);
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
  Paralelo->setChecked(choice_.Shown);
}

void ParallelColumns::ApplyLanguage() {
  Paralelo->setToolTip(ToQString(host_.UiText(lang_line::kParallelToggleHint)));
  for (std::size_t i = 0; i < editionItems_.size(); ++i) {
    editionItems_[i]->setText(
        ToQString(host_.UiText(lang_line::kParallelEditionNames + static_cast<int>(i))));
  }
  if (isVisible()) Render();
}

// The toggle: the columns in memo1's place, or memo1 back.
void ParallelColumns::ParaleloClick() {
  choice_.Shown = Paralelo->isChecked();
  Store();
  if (choice_.Shown && span_) {
    Render();
    if (place_) place_(true);
  } else if (!choice_.Shown && place_) {
    place_(false);
  }
}

void ParallelColumns::ShowEditionMenu() {
  const std::vector<Edition> available = editions_.Available();
  for (const Edition edition : kEditions) {
    QAction* item = editionItems_[static_cast<std::size_t>(EditionNumber(edition) - 1)];
    const bool chosen =
        std::find(choice_.Columns.begin(), choice_.Columns.end(), edition) != choice_.Columns.end();
    item->setChecked(chosen);
    item->setEnabled(std::find(available.begin(), available.end(), edition) != available.end());
  }
}

void ParallelColumns::EditionTicked(Edition edition) {
  ToggleColumn(choice_, edition);  // two columns always stay
  ShowEditionMenu();
  Store();
  if (isVisible()) Render();
}

void ParallelColumns::MoveColumnBy(Edition edition, int direction) {
  if (!MoveColumn(choice_, edition, direction)) return;
  Store();
  Render();
}

void ParallelColumns::Store() {
  WriteParallelChoice(host_.Paths().ConfigDir, choice_);
}

void ParallelColumns::ShowPassage(const PassageSpan& span) {
  span_ = span;
  if (!choice_.Shown) return;
  Render();
  if (place_) place_(true);
}

void ParallelColumns::Render() {
  if (!span_) return;
  const std::vector<Edition> columns = ShownColumns(choice_, editions_.Available());
  std::vector<TextBuffer> texts;  // held while the rows are cut out of them
  std::vector<ParallelSource> sources;
  for (const Edition edition : columns) {
    texts.push_back(editions_.Text(edition));
    sources.push_back({texts.back().View(), &BookTablesFor(edition)});
  }
  const std::vector<ParallelRow> rows = AlignPassage(sources, *span_);
  RebuildHeaders(columns);

  const QString missing = "<i>" + Html(host_.UiText(lang_line::kParallelChapterMissing)) + "</i>";
  QString html;
  html.reserve(static_cast<int>(rows.size()) * 600);
  html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\">";
  const int share = columns.empty() ? 100 : 100 / static_cast<int>(columns.size());
  for (const ParallelRow& row : rows) {
    html += "<tr>";
    if (row.RowKind == ParallelRow::Kind::Verse) {
      html += QString("<td width=\"%1\" valign=\"top\" align=\"right\"><b>%2</b></td>")
                  .arg(kNumberWidth)
                  .arg(row.Verse);
    } else {
      html += QString("<td width=\"%1\"></td>").arg(kNumberWidth);
    }
    for (const auto& cell : row.Cells) {
      html += QString("<td width=\"%1%\" valign=\"top\">").arg(share);
      switch (row.RowKind) {
        case ParallelRow::Kind::ChapterHeading:
          html += cell ? "<b>" + Html(*cell) + "</b>" : missing;
          break;
        case ParallelRow::Kind::Title:
          if (cell) html += "<i>" + Html(*cell) + "</i>";
          break;
        case ParallelRow::Kind::Verse:
          if (cell) html += Html(*cell);
          break;
      }
      html += "</td>";
    }
    html += "</tr>";
  }
  html += "</table>";
  memoParalelo->setHtml(html);
  memoParalelo->moveCursor(QTextCursor::Start);
}

void ParallelColumns::RebuildHeaders(const std::vector<Edition>& columns) {
  while (QLayoutItem* item = headerRow_->takeAt(0)) {
    if (QWidget* old = item->widget()) {
      old->hide();
      old->setObjectName(QString());
      old->deleteLater();  // its menu may be the one that asked for this
    }
    delete item;
  }
  headerRow_->addSpacing(kNumberWidth);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Edition edition = columns[i];
    auto* button = new QToolButton(header_);
    button->setObjectName(QString("ColunaParalelo%1").arg(i + 1));
    std::string caption =
        host_.UiText(lang_line::kParallelEditionNames + EditionNumber(edition) - 1);
    if (caption.empty()) caption = std::to_string(EditionNumber(edition));
    button->setText(ToQString(caption));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    QAction* left = menu->addAction(ToQString(host_.UiText(lang_line::kParallelMoveLeft)));
    left->setObjectName("MoverEsquerda");
    left->setEnabled(i > 0);
    QAction* right = menu->addAction(ToQString(host_.UiText(lang_line::kParallelMoveRight)));
    right->setObjectName("MoverDireita");
    right->setEnabled(i + 1 < columns.size());
    GuardedConnect(left, &QAction::triggered, this, [this, edition] { MoveColumnBy(edition, -1); });
    GuardedConnect(right, &QAction::triggered, this, [this, edition] { MoveColumnBy(edition, 1); });
    button->setMenu(menu);
    headerRow_->addWidget(button, 1);
    button->show();
  }
}

}  // namespace lumeira
