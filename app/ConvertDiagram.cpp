#include "app/ConvertDiagram.h"

#include <QCoreApplication>

#include "diagram/WikiDiagram.h"

namespace {

// Moves a diagram of a PDF holds unless told otherwise: a book's page.
constexpr int kMovesPerPdfDiagram = 50;

std::string translatedFiles(const char* source) {
    return QCoreApplication::translate("Files", source).toStdString();
}

}  // namespace

bool writeDiagram(const GO& record, const SgfGame* game, const GameInfo& info,
                  const DiagramChoices& choices, DiagramFormat format, const std::string& path,
                  QString& message, bool& badUsage) {
    DiagramRequest request;
    request.from = choices.from.value_or(1);
    request.to = choices.to.value_or(record.lastStep);
    request.numbering = choices.byMove ? Numbering::ByMove : Numbering::FromOne;
    request.marks = choices.marks;
    if (!choices.region.isEmpty()) {
        DiagramRegion region;
        Text problem;
        if (!ParseRegion(choices.region.toStdString(), record.size, region, problem)) {
            message = DiagramText(problem);
            badUsage = true;
            return false;
        }
        request.region = region;
    }
    const DiagramLook look{choices.coordinates};
    Diagram whole;
    if (const FileResult made = MakeDiagram(record, game, info, request, whole); !made.ok) {
        message = DiagramText(made.text);
        badUsage = true;
        return false;
    }
    FileResult written;
    switch (format) {
        case DiagramFormat::Svg: written = WriteDiagramFile(path, DiagramSvg(whole, look)); break;
        case DiagramFormat::Picture:
            written = WriteDiagramImage(path, DiagramImage(whole, look, choices.dpi));
            break;
        case DiagramFormat::Text: {
            std::string text;
            written = WikiDiagrams(record, game, info, request, choices.coordinates,
                                   translatedFiles, text);
            if (written.ok) written = WriteDiagramFile(path, QByteArray::fromStdString(text));
            break;
        }
        case DiagramFormat::Pdf: {
            std::vector<Diagram> diagrams;
            for (const auto& [from, to] : DiagramRanges(request.from, request.to,
                                                        choices.moves.value_or(kMovesPerPdfDiagram))) {
                DiagramRequest part = request;
                part.from = from;
                part.to = to;
                Diagram d;
                if (const FileResult made = MakeDiagram(record, game, info, part, d); !made.ok) {
                    message = DiagramText(made.text);
                    badUsage = true;
                    return false;
                }
                diagrams.push_back(std::move(d));
            }
            const PageLayout layout{choices.paper, choices.perPage};
            written = WriteDiagramFile(path, DiagramsPdf(diagrams, look, layout, DiagramHeading(info)));
            break;
        }
    }
    if (!written.ok) {
        message = DiagramText(written.text);
        badUsage = false;
        return false;
    }
    return true;
}
