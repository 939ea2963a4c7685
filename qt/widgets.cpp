// The Qt window's own widgets: the gradient panel, the glyph button, the
// folder list and the drive list, with their fonts, colours and icons.
#include "qt/widgets.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <algorithm>

#include "qt/text.h"

namespace tht::qt {

using namespace tht::app;
namespace {

const QColor kOlive(0x80, 0x80, 0x00);
constexpr int kIndentRole = Qt::UserRole + 1;
constexpr int kLogicalDpi = 96;

// Draws the line's icon at its indent and its name the table's gap after it.
class IndentedLineDelegate : public QStyledItemDelegate {
 public:
  // lineHeight fixes the height of every row (see sizeHint).
  IndentedLineDelegate(int lineHeight, QObject* parent) : QStyledItemDelegate(parent), lineHeight_(lineHeight) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    // The delegate paints the whole row background itself: the highlight colour when selected, the
    // base colour otherwise.
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    // The indent is the pixel offset that showLines stored under kIndentRole.
    const int indent = index.data(kIndentRole).toInt();
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    // The icon is centred vertically in the row: with a 20-pixel row and a 16-pixel icon it would
    // start 2 pixels below the row's top.
    const QRect iconRect(option.rect.left() + indent, option.rect.top() + (option.rect.height() - kIconSize) / 2,
                         kIconSize, kIconSize);
    icon.paint(painter, iconRect, Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    // QRect::right() is the last pixel inside the rectangle, so the text starts one pixel past the
    // icon plus the gap. Its width is chosen so that it ends exactly at the row's right edge.
    const QRect textRect(iconRect.right() + 1 + kPictureTextGap, option.rect.top(),
                         option.rect.right() - iconRect.right() - kPictureTextGap, option.rect.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Only the height is overridden, so every row is lineHeight high; this matches
    // setUniformItemSizes in FolderList.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), lineHeight_);
  }

 private:
  int lineHeight_;
};

void setListColours(QWidget* widget) {
  QPalette palette = widget->palette();
  // Only the Base role changes, which is the background of list and combo-box fields; other
  // colours stay the style's.
  palette.setColor(QPalette::Base, colourOf(kListBackground));
  widget->setPalette(palette);
}

QIcon driveIcon(DriveKind kind) {
  QStyle* style = QApplication::style();
  switch (kind) {
    case DriveKind::Removable:
      return style->standardIcon(QStyle::SP_DriveFDIcon);
    case DriveKind::Network:
      return style->standardIcon(QStyle::SP_DriveNetIcon);
    case DriveKind::Optical:
      return style->standardIcon(QStyle::SP_DriveCDIcon);
    // Any other drive kind gets the hard-disk icon.
    default:
      return style->standardIcon(QStyle::SP_DriveHDIcon);
  }
}

}  // namespace

QFont windowFont(FontKind kind, int textHeight) {
  const FontSpec& wanted = fontSpec(kind);
  QStringList families;
  for (const char* family : wanted.families)
    if (family) families << family;
  QFont font;
  font.setFamilies(families);
  // The TypeWriter hint lets the font matcher choose a monospace fallback when none of the fixed
  // font's families is installed.
  if (kind == FontKind::Fixed) font.setStyleHint(QFont::TypeWriter);
  // The size is set in pixels, computed at a fixed 96 dpi from the text height, so it scales with
  // the window's text height and not with point-size conversion.
  font.setPixelSize(fontPixels(kind, kLogicalDpi, textHeight));
  font.setBold(wanted.bold);
  return font;
}

QColor colourOf(int32_t colorRef) {
  // The signed value is passed to fromColorRef as unsigned, keeping its bits, and split into red,
  // green and blue.
  const Rgb rgb = fromColorRef(static_cast<unsigned>(colorRef));
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QRect captionRect(const QPushButton& button) {
  const QFontMetrics metrics = button.fontMetrics();
  // Ampersands are removed before measuring because they mark mnemonics and are not drawn. The
  // caption is centred: text 40 wide in a 75-wide button starts at (75-40)/2 = 17.
  const int width = metrics.horizontalAdvance(QString(button.text()).remove('&'));
  return QRect((button.width() - width) / 2, (button.height() - metrics.height()) / 2, width, metrics.height());
}

// ---- gradient panel

GradientPanel::GradientPanel(const GradientColours& colours, QWidget* parent) : QWidget(parent), colours_(colours) {
  // render() fills every pixel, so Qt need not erase the background before paintEvent.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage GradientPanel::render() const {
  QImage image(size(), QImage::Format_RGB32);
  // One colour per pixel row from gradientRows; each row is filled across the full width.
  const std::vector<Rgb> rows = gradientRows(height(), colours_);
  for (int y = 0; y < height(); ++y) {
    const QRgb colour = qRgb(rows[y].red, rows[y].green, rows[y].blue);
    // Format_RGB32 stores one 32-bit QRgb per pixel, so the scan line can be filled as an array of
    // QRgb.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(line, line + width(), colour);
  }
  QPainter painter(&image);
  // The top and left edges get the light colour and the bottom and right edges the dark one,
  // giving a raised edge; the dark lines, drawn last, take the top-right and bottom-left corners.
  const int right = width() - 1, bottom = height() - 1;
  painter.setPen(palette().color(QPalette::Light));  // button highlight
  painter.drawLine(0, 0, right, 0);
  painter.drawLine(0, 0, 0, bottom);
  painter.setPen(palette().color(QPalette::Dark));  // button shadow
  painter.drawLine(0, bottom, right, bottom);
  painter.drawLine(right, 0, right, bottom);
  return image;
}

void GradientPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The image is rebuilt on every paint, so a size change needs no cache to be cleared.
  painter.drawImage(0, 0, render());
}

// ---- glyphs and buttons

QPixmap glyphPixmap(Glyph glyph) {
  // Glyph::None yields a null pixmap of width 0, which GlyphButton treats as no picture.
  if (glyph == Glyph::None) return QPixmap();
  QImage image(kGlyphSize, kGlyphSize, QImage::Format_RGB32);
  // Every pixel the shapes below do not reach keeps this fill, which the mask at the end turns
  // transparent.
  image.fill(kOlive);
  QPainter painter(&image);
  if (glyph == Glyph::Tick) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 13), QPoint(15, 4)}));
  } else if (glyph == Glyph::Magnifier) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));  // the handle
    painter.drawLine(QPoint(10, 10), QPoint(15, 15));
    painter.setPen(QPen(QColor(0x60, 0x40, 0x10), 1));  // the rim and its glass
    painter.setBrush(QColor(0xC0, 0xE0, 0xFF));
    painter.drawEllipse(QRect(2, 1, 9, 9));
    painter.fillRect(QRect(QPoint(4, 3), QPoint(5, 4)), Qt::white);  // a glint
  } else {
    painter.fillRect(QRect(4, 1, 10, 4), QColor(0x00, 0xA0, 0x00));  // the exit sign
    painter.fillRect(QRect(6, 2, 6, 2), Qt::white);
    painter.fillRect(QRect(4, 6, 10, 11), QColor(0x60, 0x40, 0x20));  // the door frame
    painter.fillRect(QRect(5, 7, 8, 10), Qt::black);                  // the opening
    painter.setBrush(QColor(0xC0, 0x80, 0x40));                       // the door, swung open
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(5, 7), QPoint(9, 8), QPoint(9, 17), QPoint(5, 16)}));
  }
  painter.end();
  // The bottom-left pixel's colour is the transparent one.
  QPixmap pixmap = QPixmap::fromImage(image);
  // The shapes drawn above never touch column 0, so the pixel at (0, 17) keeps the fill colour;
  // every pixel of that colour is masked out.
  pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 17), Qt::MaskInColor)));
  return pixmap;
}

GlyphButton::GlyphButton(const QString& caption, Glyph glyph, QWidget* parent)
    : QPushButton(caption, parent), glyph_(glyphPixmap(glyph)) {}

QRect GlyphButton::contentRect() const {
  const int textWidth = fontMetrics().horizontalAdvance(QString(text()).remove('&'));
  // The glyph, the gap and the caption are centred as one block; its height is the taller of the
  // glyph and a text line. TMForm::shownTexts reads this same rectangle as the drawn text.
  const int total = glyph_.width() + kPictureTextGap + textWidth;
  const int tall = std::max(glyph_.height(), fontMetrics().height());
  return QRect((width() - total) / 2, (height() - tall) / 2, total, tall);
}

void GlyphButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Text and icon are cleared so that the style paints only the button face; the glyph and caption
  // are then drawn at the places contentRect gives.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButtonBevel, option);

  const QString caption = text();
  const QRect content = contentRect();
  const int left = content.left();
  painter.drawPixmap(left, (height() - glyph_.height()) / 2, glyph_);
  const int textWidth = content.width() - glyph_.width() - kPictureTextGap;
  const QRect textRect(left + glyph_.width() + kPictureTextGap, 0, textWidth + 1, height());
  // TextShowMnemonic underlines the marked letter and hides the '&', matching the width measured
  // without it.
  painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                       isEnabled(), caption, QPalette::ButtonText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus frame is drawn kFocusInset pixels inside the button's edges.
    focus.rect = rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// ---- folder list and drive list

FolderList::FolderList(QWidget* parent, int lineHeight) : QListWidget(parent) {
  // The list is the delegate's parent, so the delegate is deleted with the list.
  setItemDelegate(new IndentedLineDelegate(lineHeight, this));
  setUniformItemSizes(true);
  setListColours(this);
}

// The row must name an existing line, since item(row) is read without a check.
int FolderList::iconIndent(int row) const { return item(row)->data(kIndentRole).toInt(); }

void FolderList::showLines(const FolderBrowser& browser) {
  // Every call rebuilds all the lines from the browser; a Closed line gets the closed-folder icon,
  // and every other line the open one.
  clear();
  QStyle* style = QApplication::style();
  const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
  for (const FolderLine& line : browser.folderLines()) {
    // Constructing the item with this list as its parent appends it to the list.
    auto* item = new QListWidgetItem(line.icon == FolderIcon::Closed ? closed : open, qtText(line.text), this);
    item->setData(kIndentRole, line.indent);
  }
  setCurrentRow(static_cast<int>(browser.selectedFolderLine()));
}

DriveList::DriveList(QWidget* parent, const FolderBrowser& browser) : QComboBox(parent) {
  setListColours(this);
  setIconSize(QSize(kIconSize, kIconSize));
  // The drive lines are read only here; later calls to showSelection only move the selection.
  for (const DriveLine& line : browser.driveLines()) addItem(driveIcon(line.kind), qtText(line.text));
  showSelection(browser);
}

QRect DriveList::fieldRect() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The style's edit-field area: the part of the box without its frame and drop-down arrow.
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

// As the style draws a combo box's label: the icon at the field's left, the
// text 4 pixels after it.
QRect DriveList::lineRect() const {
  const QRect field = fieldRect();
  // When the current line has an icon, the text starts at the icon width plus 4 pixels: a field at
  // x=3 with a 16-pixel icon puts the text at 23.
  const int textLeft = field.left() + (itemIcon(currentIndex()).isNull() ? 0 : iconSize().width() + 4);
  const int right = textLeft + fontMetrics().horizontalAdvance(currentText());
  // The rectangle runs from the field's left edge (icon included) to the end of the text, one text
  // line high and vertically centred in the field.
  return QRect(field.left(), field.top() + (field.height() - fontMetrics().height()) / 2, right - field.left(),
               fontMetrics().height());
}

void DriveList::showSelection(const FolderBrowser& browser) {
  const size_t selected = browser.selectedDriveLine();
  // A selection outside the drive lines gives index -1, which leaves no line selected.
  setCurrentIndex(selected < browser.driveLines().size() ? static_cast<int>(selected) : -1);
}

}  // namespace tht::qt
