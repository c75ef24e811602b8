/*
 * Turns a game record and a set of choices into the bytes of one diagram file. The choices become
 * a single DiagramRequest, which every format starts from. Text goes straight to WikiDiagrams,
 * which cuts the range into blocks itself; the other formats get their diagrams from DiagramsOf
 * and pass them to the renderers. A refusal at any step comes back with its message and leaves the
 * caller's output as it was.
 */
#include "diagram/render/DiagramFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>

#include "diagram/WikiDiagram.h"

namespace {

std::string translatedFiles(const char* source) {
    return QCoreApplication::translate("Files", source).toStdString();
}

DiagramRequest requestOf(const GO& record, const DiagramChoices& choices) {
    DiagramRequest request;
    request.from = choices.from.value_or(1);
    // The default end is the record's last step, whichever step it shows. With a last step of 0
    // the range is 1 to 0, which MakeDiagram refuses as empty.
    request.to = choices.to.value_or(record.lastStep);
    request.numbering = choices.byMove ? Numbering::ByMove : Numbering::FromOne;
    request.marks = choices.marks;
    request.region = choices.region;
    return request;
}

}  // namespace

std::optional<DiagramFormat> DiagramFormatOf(const QString& path) {
    // Only what follows the last dot counts, in any case: "game.v2.SVG" is an svg.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) return DiagramFormat::Svg;
    if (suffix == QLatin1String("pdf")) return DiagramFormat::Pdf;
    if (suffix == QLatin1String("txt")) return DiagramFormat::Text;
    if (suffix == QLatin1String("png")) return DiagramFormat::Picture;
    return std::nullopt;
}

FileResult DiagramsOf(const GO& record, const SgfGame* game, const GameInfo& info,
                      const DiagramChoices& choices, DiagramFormat format,
                      std::vector<Diagram>& diagrams) {
    const DiagramRequest request = requestOf(record, choices);
    Diagram whole;
    // The whole range is checked first, so that a bad one is refused as a whole.
    if (FileResult made = MakeDiagram(record, game, info, request, whole); !made.ok) return made;
    // Collected apart from `diagrams`, so that a refusal midway hands back no half-filled list.
    std::vector<Diagram> made;
    if (format != DiagramFormat::Pdf) {
        made.push_back(std::move(whole));
    } else {
        // At least one move a diagram, whatever the choice says. With 50, steps 1 to 120 give
        // 1-50, 51-100 and 101-120.
        for (const auto& [from, to] : DiagramRanges(request.from, request.to, std::max(1, choices.moves))) {
            DiagramRequest part = request;
            part.from = from;
            part.to = to;
            Diagram d;
            if (FileResult r = MakeDiagram(record, game, info, part, d); !r.ok) return r;
            made.push_back(std::move(d));
        }
    }
    diagrams = std::move(made);
    return FileResult::success();
}

FileResult DiagramFileBytes(const GO& record, const SgfGame* game, const GameInfo& info,
                            const DiagramChoices& choices, DiagramFormat format,
                            QByteArray& bytes) {
    const DiagramLook look{choices.coordinates};
    if (format == DiagramFormat::Text) {
        std::string text;
        FileResult r = WikiDiagrams(record, game, info, requestOf(record, choices), choices.coordinates,
                                    translatedFiles, text);
        if (r.ok) bytes = QByteArray::fromStdString(text);
        return r;
    }
    std::vector<Diagram> diagrams;
    if (FileResult r = DiagramsOf(record, game, info, choices, format, diagrams); !r.ok) return r;
    // Outside the PDF case DiagramsOf gives exactly one diagram on success, so front() has
    // something to return.
    switch (format) {
        case DiagramFormat::Svg: bytes = DiagramSvg(diagrams.front(), look); break;
        case DiagramFormat::Picture: {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            DiagramImage(diagrams.front(), look, choices.dpi).save(&buffer, "PNG");
            bytes = buffer.data();
            break;
        }
        case DiagramFormat::Pdf:
            bytes = DiagramsPdf(diagrams, look, PageLayout{choices.paper, choices.perPage},
                                DiagramHeading(info));
            break;
        case DiagramFormat::Text: break;
    }
    return FileResult::success();
}
