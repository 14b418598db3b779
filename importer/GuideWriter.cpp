#include "importer/GuideWriter.h"

#include "exam/Letters.h"
#include "importer/HtmlText.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace talvoro {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
QString letter(int option) {
    return indexLetter(qint16(option));
}

// The letters of the first `count` options, as the guide file lists them.
QString optionLetters(int count) {
    QString letters;
    for (int k = 0; k < count; ++k) {
        letters += letter(k);
    }
    return letters;
}

QString optionBlock(const QString& html, int k) {
    const QString label = letter(k);
    return QStringLiteral("<!3opcion%1-inicio>\r\n"
                          "<tr><td width='50' valign='top' nowrap>%2</td><td>%3</td></tr>\r\n"
                          "<!3opcion%1-final>\r\n")
        .arg(k + 1)
        .arg(label)
        .arg(protectOptionLabel(guidePageHtml(html), label.at(0)));
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

constexpr int kProgressSteps = 100;

struct FilesWritten {
    QString failed; // the first file that could not be written
    bool stopped = false;
};

// Writes every file of the guide into folder.
FilesWritten writeFiles(const QString& folder, const QString& name,
                        const QVector<BankQuestion>& questions,
                        const QVector<BankPicture>& pictures, const GuideWriteOptions& options) {
    const QString prefix = folder + QLatin1Char('/');
    const int count = int(questions.size());
    const int step = qMax(1, count / kProgressSteps);
    for (int i = 0; i < count; ++i) {
        if (options.progress && i % step == 0 && !options.progress(i, count)) {
            return {QString(), true};
        }
        const QString page = guidePageName(i + 1, count);
        if (!writeTextBytes(prefix + page, guidePageText(questions.at(i), i + 1))) {
            return {page, false};
        }
    }
    const QDir dir(folder);
    for (const BankPicture& picture : pictures) {
        if (!writeBytes(dir.filePath(picture.fileName), picture.bytes)) {
            return {picture.fileName, false};
        }
    }
    const QMap<int, Explanation> explanations = guideExplanations(questions);
    if (!explanations.isEmpty() && !writeExplanations(folder, explanations)) {
        return {kExplanationsFileName, false};
    }
    const QString guideFile = name + QStringLiteral(".kgu");
    if (!writeTextBytes(dir.filePath(guideFile), guideFileText(questions))) {
        return {guideFile, false};
    }
    return {};
}

GuideWriteResult failure(const QString& error) {
    return {false, false, error};
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

QString guidePageName(int number, int count) {
    const int width = qMax(4, int(QString::number(count).size()));
    return QStringLiteral("pregunta%1.htm").arg(number, width, 10, QLatin1Char('0'));
}

QString guidePageText(const BankQuestion& question, int number) {
    QString page =
        QStringLiteral("<html>\r\n<head>\r\n"
                       "<meta http-equiv='Content-Type' content='text/html; charset=windows-1252'>"
                       "\r\n<title>Pregunta %1</title>\r\n</head>\r\n"
                       "<body style='font-family: Arial, sans-serif'>\r\n"
                       "<!seccion-uno-inicio>\r\n<div>%2</div>\r\n<!seccion-uno-final>\r\n"
                       "<table border='0' width='100%'>\r\n")
            .arg(number)
            .arg(guidePageHtml(question.stemHtml));
    for (int k = 0; k < question.optionsHtml.size(); ++k) {
        page += optionBlock(question.optionsHtml.at(k), k);
    }
    return page + QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
}

QString guideFileText(const QVector<BankQuestion>& questions) {
    QStringList sections;
    QVector<int> counts;
    for (const BankQuestion& question : questions) {
        if (sections.isEmpty() || sections.last() != question.section) {
            sections.append(question.section);
            counts.append(0);
        }
        ++counts.last();
    }
    QString text = QStringLiteral("0\t0\t0\r\n%1\r\n").arg(sections.size());
    for (int s = 0; s < sections.size(); ++s) {
        text += sections.at(s) + u'\t' + QString::number(counts.at(s)) + kCrLf;
    }
    const int count = int(questions.size());
    text += QStringLiteral("0\r\n%1\r\n").arg(count);
    for (int i = 0; i < count; ++i) {
        const BankQuestion& q = questions.at(i);
        const QStringList columns = {QString::number(i + 1),
                                     guidePageName(i + 1, count),
                                     letter(q.correctOption),
                                     QString::number(q.points),
                                     QString::number(q.optionsHtml.size()),
                                     q.section,
                                     guideFileField(q.title),
                                     optionLetters(int(q.optionsHtml.size()))};
        text += columns.join(u'\t') + kCrLf;
    }
    return text;
}

QMap<int, Explanation> guideExplanations(const QVector<BankQuestion>& questions) {
    QMap<int, Explanation> explanations;
    for (int i = 0; i < questions.size(); ++i) {
        const Explanation& bank = questions.at(i).explanation;
        if (bank.general.isEmpty() && bank.options.isEmpty()) {
            continue;
        }
        Explanation& explanation = explanations[i + 1];
        explanation.general = guidePageHtml(bank.general);
        for (const QString& option : bank.options) {
            explanation.options.append(guidePageHtml(option));
        }
    }
    return explanations;
}

GuideWriteResult writeGuideFolder(const QString& destination, const QString& name,
                                  const QVector<BankQuestion>& questions,
                                  const QVector<BankPicture>& pictures,
                                  const GuideWriteOptions& options) {
    const auto rename = [&](const QString& from, const QString& to) {
        return options.rename ? options.rename(from, to) : QDir().rename(from, to);
    };
    const QDir root(destination);
    const QString target = root.filePath(name);
    if (QFileInfo::exists(target) && !options.replace) {
        return failure(
            QStringLiteral("ya existe la carpeta «%1» (use --reemplazar para sustituirla)")
                .arg(shown(target)));
    }
    if (!root.mkpath(QStringLiteral("."))) {
        return failure(QStringLiteral("no se pudo crear la carpeta «%1»").arg(shown(destination)));
    }
    QTemporaryDir building(root.filePath(QStringLiteral(".importando-XXXXXX")));
    if (!building.isValid()) {
        return failure(
            QStringLiteral("no se puede escribir en la carpeta «%1»").arg(shown(destination)));
    }
    QFile::setPermissions(building.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
    const FilesWritten files = writeFiles(building.path(), name, questions, pictures, options);
    if (files.stopped ||
        (options.progress && !options.progress(questions.size(), questions.size()))) {
        return {false, true, QString()};
    }
    if (!files.failed.isEmpty()) {
        return failure(QStringLiteral("no se pudo escribir el archivo «%1»").arg(files.failed));
    }
    // The old guide is moved aside first, so that it stays whole should the new one not fit in.
    QTemporaryDir previous(root.filePath(QStringLiteral(".anterior-XXXXXX")));
    const QString aside = previous.path() + QStringLiteral("/guia");
    const bool hadGuide = QFileInfo::exists(target);
    if (hadGuide && (!previous.isValid() || !rename(target, aside))) {
        return failure(
            QStringLiteral("no se pudo apartar la guía anterior «%1»").arg(shown(target)));
    }
    if (!rename(building.path(), target)) {
        if (hadGuide && !rename(aside, target)) {
            // The set-aside folder is kept: it holds the only copy of the old guide.
            previous.setAutoRemove(false);
            return failure(QStringLiteral("no se pudo poner la guía en «%1» ni devolver la "
                                          "anterior a su sitio; la guía anterior está en «%2»")
                               .arg(shown(target), shown(aside)));
        }
        return failure(QStringLiteral("no se pudo poner la guía en «%1»").arg(shown(target)));
    }
    building.setAutoRemove(false);
    return {true, false, QString()};
}

} // namespace talvoro
