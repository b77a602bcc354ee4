#include "QtBridge.h"

#include "ResourceStrings.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

struct FontFace
{
    std::string_view DesignName;
    const char* FreeName;
};

// The faces the design names, mapped to the closest free face, without touching the
// system's font configuration.
constexpr FontFace FontFaces[] = {
    {"MS Sans Serif", "Liberation Sans"},
};

} // namespace

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

QPalette::ColorRole ToColorRole(TColor color)
{
    switch (color)
    {
    case TColor::clBtnFace:
        return QPalette::Button;
    case TColor::clBtnText:
        return QPalette::ButtonText;
    case TColor::clWindow:
        return QPalette::Base;
    case TColor::clWindowText:
        return QPalette::WindowText;
    case TColor::clDefault:
        break;
    }
    return QPalette::NoRole;
}

QFont ToQFont(const TFont& font)
{
    QString family = ToQString(font.Name);
    for (const FontFace& face : FontFaces)
    {
        if (face.DesignName == font.Name)
        {
            family = QString::fromLatin1(face.FreeName);
        }
    }
    QFont result(family);
    result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
    result.setBold(font.Style.contains(TFontStyle::fsBold));
    result.setItalic(font.Style.contains(TFontStyle::fsItalic));
    result.setUnderline(font.Style.contains(TFontStyle::fsUnderline));
    result.setStrikeOut(font.Style.contains(TFontStyle::fsStrikeOut));
    return result;
}

QImage ToQImage(const TIcon& icon)
{
    QImage image(TIcon::Size, TIcon::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < static_cast<int>(icon.Rows.size()) && y < TIcon::Size; ++y)
    {
        const std::string& row = icon.Rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < static_cast<int>(row.size()) && x < TIcon::Size; ++x)
        {
            const char pixel = row[static_cast<std::size_t>(x)];
            const int index = pixel >= '0' && pixel <= '9'   ? pixel - '0'
                              : pixel >= 'A' && pixel <= 'F' ? pixel - 'A' + 10
                                                             : -1;
            if (index >= 0)
            {
                image.setPixel(x, y, 0xFF000000u | TIcon::Palette[index]);
            }
        }
    }
    return image;
}

namespace
{

// Where each memo of a window stands in its history of edits, so that a failed event can
// take back what it wrote.
class TMemoMarks
{
  public:
    explicit TMemoMarks(QWidget& window)
    {
        for (QPlainTextEdit* editor : window.findChildren<QPlainTextEdit*>())
        {
            QTextDocument* document = editor->document();
            marks_.emplace_back(document, document->availableUndoSteps());
        }
    }

    void TakeBack() const
    {
        for (const auto& [document, steps] : marks_)
        {
            while (document != nullptr && document->availableUndoSteps() > steps)
            {
                document->undo();
            }
        }
    }

  private:
    std::vector<std::pair<QPointer<QTextDocument>, int>> marks_;
};

} // namespace

void DispatchEvent(QWidget& origin, const std::function<void()>& handler)
{
    const QPointer<QWidget> window = origin.window();
    const TMemoMarks marks(*window);
    QString message;
    try
    {
        handler();
        return;
    }
    catch (const std::exception& failure)
    {
        message = QString::fromUtf8(failure.what());
    }
    catch (...)
    {
        message = ToQString(SUnknownFailure);
    }
    // A failed event leaves the memos as they were before it.
    marks.TakeBack();
    if (window == nullptr)
    {
        return;
    }
    // Shown without a nested event loop, so that the handler's caller unwinds at once. The
    // window owns the dialog until the user closes it.
    auto* dialog = new QMessageBox(QMessageBox::Critical, ToQString(SErrorTitle), message,
                                   QMessageBox::Ok, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
