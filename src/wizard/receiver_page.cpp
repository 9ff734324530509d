#include "wizard/receiver_page.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

#include "controls/framework/app_context.h"
#include "wizard/wizard_templates.h"

namespace velm {
namespace {

constexpr unsigned kConventionalPicture = 182;
constexpr unsigned kSBusPicture = 261;
constexpr unsigned kSatellitePicture = 260;

}  // namespace

ReceiverPage::ReceiverPage(AppContext& context, QWidget* parent)
    : WizardPage(context, 173, parent), model_(context.unit()) {
  AddPicture(kConventionalPicture, {50, 80});
  AddPicture(kSBusPicture, {180, 150});
  AddPicture(kSatellitePicture, {330, 210});
}

void ReceiverPage::OnInitDialog() {
  list_ = form_.Bind<QComboBox>(kIdReceiverList);
  for (int id : ReceiverHelpIds()) help_.push_back(form_.Bind<QLabel>(id));
  for (const char* row : ReceiverRows()) list_->addItem(TemplateText(row));
  MakeSbusTable();
  UpdateControls();
  FillHelp();
  // Only the pilot's own choice counts as a selection change.
  connect(list_, &QComboBox::activated, this, [this](int row) {
    model_.Choose(row);
    FillHelp();
    update();  // the picture for the new kind
  });
}

void ReceiverPage::UpdateControls() {
  // The row of the code the unit holds (a code outside the list leaves no
  // row selected), and the wiring help that goes with it.
  list_->setCurrentIndex(model_.RowListed() ? model_.Row() : -1);
  FillHelp();
}

void ReceiverPage::OnLanguageChange() {
  const auto rows = ReceiverRows();
  for (int row = 0; row < list_->count() && row < static_cast<int>(rows.size()); ++row) {
    list_->setItemText(row, TemplateText(rows[static_cast<std::size_t>(row)]));
  }
  // The table's columns are as wide as its words: made anew in the new ones.
  delete sbusTable_;
  MakeSbusTable();
  UpdateControls();
  FillHelp();
}

void ReceiverPage::FillHelp() {
  const auto& lines = ReceiverHelp(model_.Row());
  for (std::size_t i = 0; i < help_.size(); ++i) help_[i]->setText(TemplateText(lines[i]));
  sbusTable_->setVisible(model_.Wiring() == ReceiverWiring::kSBus);
}

void ReceiverPage::MakeSbusTable() {
  // In the place of the help lines it stands for, columns of fixed widths:
  // number, function, then stick and trim for each of the two hands.
  const SbusChannelTable& table = ReceiverSbusTable();
  const QRect first = help_[kSbusTableFirstLine]->geometry();
  const QRect last = help_[kSbusTableLastLine]->geometry();
  sbusTable_ = new QTableWidget(1 + static_cast<int>(table.channels.size()), 6, this);
  sbusTable_->setObjectName(QStringLiteral("sbusTable"));
  sbusTable_->setAccessibleName(TemplateText(QT_TRANSLATE_NOOP("DialogTemplate", "S-BUS通道")));
  sbusTable_->horizontalHeader()->hide();
  sbusTable_->verticalHeader()->hide();
  sbusTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sbusTable_->setSelectionMode(QAbstractItemView::NoSelection);
  sbusTable_->setFocusPolicy(Qt::NoFocus);
  sbusTable_->setShowGrid(false);
  sbusTable_->setFrameShape(QFrame::NoFrame);
  sbusTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sbusTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sbusTable_->setStyleSheet(QStringLiteral("QTableWidget { background: transparent; }"));
  auto cell = [this](int row, int column, const QString& text, bool header = false) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(column <= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (header) {
      QFont bold = sbusTable_->font();
      bold.setBold(true);
      item->setFont(bold);
    }
    sbusTable_->setItem(row, column, item);
  };
  cell(0, 2, TemplateText(table.modes[0]), true);
  cell(0, 4, TemplateText(table.modes[1]), true);
  sbusTable_->setSpan(0, 2, 1, 2);
  sbusTable_->setSpan(0, 4, 1, 2);
  for (std::size_t r = 0; r < table.channels.size(); ++r) {
    const SbusChannel& channel = table.channels[r];
    const int row = static_cast<int>(r) + 1;
    cell(row, 0, QString::fromLatin1(channel.number));
    cell(row, 1, TemplateText(channel.function));
    for (std::size_t c = 0; c < channel.cells.size(); ++c) {
      cell(row, 2 + static_cast<int>(c), QString::fromLatin1(channel.cells[c]));
    }
  }
  // As wide as its columns: the function's as its longest name, the others
  // as a stick's name with room around it.
  const QFontMetrics metrics = sbusTable_->fontMetrics();
  const int narrow = metrics.horizontalAdvance(QStringLiteral("MMMM"));
  int function = 0;
  for (const SbusChannel& channel : table.channels) {
    function = std::max(function, metrics.horizontalAdvance(TemplateText(channel.function)));
  }
  function += narrow / 2;
  sbusTable_->setColumnWidth(0, narrow / 2);
  sbusTable_->setColumnWidth(1, function);
  for (int c = 2; c < 6; ++c) sbusTable_->setColumnWidth(c, narrow);
  const QRect area(first.topLeft(),
                   QPoint(first.left() + narrow / 2 + function + 4 * narrow - 1, last.bottom()));
  sbusTable_->setGeometry(area);
  const int rowHeight = area.height() / sbusTable_->rowCount();
  for (int r = 0; r < sbusTable_->rowCount(); ++r) sbusTable_->setRowHeight(r, rowHeight);
  sbusTable_->hide();
}

unsigned ReceiverPage::ShownPicture() const {
  switch (model_.Wiring()) {
    case ReceiverWiring::kConventional:
      return kConventionalPicture;
    case ReceiverWiring::kSBus:
      return kSBusPicture;
    case ReceiverWiring::kSatellite:
      break;
  }
  return kSatellitePicture;
}

bool ReceiverPage::DrawsPicture(unsigned id) const {
  return id == ShownPicture();
}

}  // namespace velm
