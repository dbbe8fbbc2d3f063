#include "components/report/TrptGrid.h"

#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/TReportBand.h"
#include "platform/report/TReportDBText.h"
#include "platform/report/TReportLabel.h"
#include "platform/report/TReportSysData.h"
#include "platform/ui/Make.h"
#include "platform/ui/SystemColors.h"
#include "platform/ui/TColumn.h"
#include "platform/ui/TDBGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Left edge of every line of columns and the room between columns.
constexpr double kFirstColumn = 12;
constexpr double kColumnGap = 15;
constexpr double kFirstLine = 3;
constexpr double kLinePadding = 6;
constexpr double kBandGrowth = 10;
constexpr double kHeaderBandHeight = 24;
constexpr unsigned kHeaderColour = 13421772;
constexpr double kPointsPerPixel = 72.0 / 96.0;
// Room a fitted column keeps beside its widest text.
constexpr double kValuePadding = 2;

TReportFont ReportFontOf(const QFont& font) {
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * kPointsPerPixel;
    unsigned style = 0;
    if (font.bold())
        style |= TFontStyle::fsBold;
    if (font.italic())
        style |= TFontStyle::fsItalic;
    if (font.underline())
        style |= TFontStyle::fsUnderline;
    return TReportFont(font.family(), points, style);
}

// The width of each visible column: its own when set, else what its title
// and the widest of its formatted values take.
std::vector<double> ColumnWidths(const std::vector<const TColumn*>& columns, TDataSet* dataSet) {
    std::vector<double> widest;
    std::vector<TField*> fields;
    for (const TColumn* column : columns) {
        widest.push_back(ReportFontOf(column->TitleFont()).TextWidth(column->TitleCaption()));
        fields.push_back(column->WidthAssigned() ? nullptr : dataSet->FindField(column->FieldName()));
    }
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (fields[i])
                widest[i] =
                    std::max(widest[i], ReportFontOf(columns[i]->Font()).TextWidth(fields[i]->DisplayText()));
    std::vector<double> widths;
    for (std::size_t i = 0; i < columns.size(); ++i)
        widths.push_back(columns[i]->WidthAssigned() ? columns[i]->Width()
                                                     : std::ceil(widest[i]) + kValuePadding);
    return widths;
}

// Keeps the data set's record and its controls whatever happens.
class KeepPosition {
public:
    explicit KeepPosition(TDataSet* dataSet) : m_dataSet(dataSet) {
        m_bookmark = dataSet->GetBookmark();
        dataSet->DisableControls();
    }
    ~KeepPosition() {
        try {
            if (m_bookmark && m_dataSet->Active() && m_dataSet->BookmarkValid(m_bookmark))
                m_dataSet->GotoBookmark(m_bookmark);
        } catch (const Exception&) {
            // Going back is a courtesy; what the listing did counts.
        }
        m_dataSet->EnableControls();
    }
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    TDataSet* m_dataSet;
    TBookmark m_bookmark = 0;
};
} // namespace

TrptGrid::TrptGrid(TComponent* owner) : TNUBRep(owner) {
    // MS Sans Serif, 11 pixels.
    Font() = TReportFont(QStringLiteral("MS Sans Serif"), 11 * kPointsPerPixel);
    for (TTextPrintable* line :
         std::initializer_list<TTextPrintable*>{qlb_Localidade, qlb_Sistema, qlb_gerencia})
        line->Font().Size = 10;
    sys_titulo->Font().Size = 12;
    for (TTextPrintable* small : std::initializer_list<TTextPrintable*>{
             sys_Pagina, sys_DataHora, qrlAssessoria, lblDataHora, qrlusuario, lblReport})
        small->Font().Size = 8;

    QRBand1 = Make<TReportBand>(this, QStringLiteral("QRBand1"), TBandType::rbColumnHeader);
    QRBand1->SetParent(this);
    QRBand1->SetHeight(kHeaderBandHeight);
    QRBand1->SetColor(ColorOf(kHeaderColour));
    qrbDetalhe = Make<TReportBand>(this, QStringLiteral("qrbDetalhe"), TBandType::rbDetail);
    qrbDetalhe->SetParent(this);
}

void TrptGrid::Build() {
    TDataSet* dataSet = m_grid ? m_grid->DataSet() : nullptr;
    if (!dataSet)
        return;
    SetDataSet(dataSet);
    const double lineHeight = Font().TextHeight();
    QRBand1->SetHeight(lineHeight + kLinePadding);
    qrbDetalhe->SetHeight(lineHeight + kLinePadding);
    double x = kFirstColumn;
    double y = kFirstLine;
    std::vector<const TColumn*> columns;
    for (int i = 0; i < m_grid->Columns().Count(); ++i)
        if (m_grid->Columns().Items(i)->Visible())
            columns.push_back(m_grid->Columns().Items(i));
    const std::vector<double> widths = ColumnWidths(columns, dataSet);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TColumn* column = columns[i];
        const TReportFont titleFont = ReportFontOf(column->TitleFont());
        if (QRBand1->Width() < titleFont.TextWidth(column->TitleCaption()) + x) {
            x = kFirstColumn;
            y += lineHeight + kLinePadding;
            QRBand1->SetHeight(QRBand1->Height() + lineHeight + kBandGrowth);
            qrbDetalhe->SetHeight(qrbDetalhe->Height() + lineHeight + kBandGrowth);
        }
        // A fitted column takes at most what is left of the line; its values go on below.
        const double width =
            column->WidthAssigned() ? widths[i] : std::min(widths[i], QRBand1->Width() - x - kValuePadding);
        TReportLabel* title = PlaceLabel(this, QRBand1, column->TitleCaption(), x, y, width, lineHeight);
        title->SetColor(QRBand1->Color());
        title->SetFont(titleFont);
        title->SetAlignment(column->Alignment());

        TTextPrintable* value = nullptr;
        if (dataSet->FindField(column->FieldName())) {
            auto* text = new TReportDBText(this);
            text->SetDataSet(dataSet);
            text->SetDataField(column->FieldName());
            value = text;
        } else {
            value = new TReportLabel(this);
        }
        value->SetParent(qrbDetalhe);
        value->SetBounds(x, y, width, lineHeight);
        value->SetColor(qrbDetalhe->Color());
        value->SetFont(ReportFontOf(column->Font()));
        value->SetAlignment(column->Alignment());
        value->SetAutoSize(false);
        // A value wider than its column goes on below, broken at the column's edge.
        value->SetWordWrap(true);
        value->SetAutoStretch(true);
        x += width + kColumnGap;
    }
}

void TrptGrid::BuildAndPreview() {
    TDataSet* dataSet = m_grid ? m_grid->DataSet() : nullptr;
    if (!dataSet)
        return;
    KeepPosition keep(dataSet);
    Build();
    Preview();
}
