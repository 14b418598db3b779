#include "pages/AnswerPageHeader.h"

#include "RespoltIdentity.h"

#include "grid/CellLookup.h"

namespace talvoro {

qint16 answerFileNumber(const ExamModel& model, qint16 row, qint16 column) {
    const qint16 found = model.hasParents ? findCellWithParents(model, row, column).line
                                          : findCellWithSons(model, row, column);
    return qint16(found - 1);
}

QString answerFileName(qint16 number) {
    return QStringLiteral("answer") + QString::number(number) + QStringLiteral(".dat");
}

QString scriptFolderLiteral(const QString& folder) {
    QString literal = folder;
    literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    literal.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return literal;
}

QString buildPageHeader(const ExamModel& model, const QString& folder, qint16 row, qint16 column) {
    const QString fileName = answerFileName(answerFileNumber(model, row, column));
    return QStringLiteral("<HTML><HEAD><TITLE></TITLE></HEAD><BODY>"
                          "<OBJECT ID=\"WriteFile\""
                          " classid =\"CLSID:") +
           QLatin1String(kRespoltClassIdDigits) +
           QStringLiteral("\" "
                          "CODEBASE=\"Respolt.CAB#version=0,1,0,2\">"
                          "</OBJECT>"
                          "<script language=\"vbscript\">\r\n"
                          "function WriteToFile(body) \r\n"
                          "set  fso = CreateObject(\"WriteFiles.WriteFile\") \r\n"
                          "fso.CreateAnswerFile \"") +
           scriptFolderLiteral(folder) + QStringLiteral("\",\"") + fileName +
           QStringLiteral("\",trim(body) \r\n"
                          "end function</script>");
}

} // namespace talvoro
