/*
 * Inline functions that return the fixed captions of the profile chart window. They cover its
 * title, the three scale headings, each score label's starting value and the unanswered caption.
 * They also give the two button captions and the five band sentences that ChartBands chooses by
 * total. ItemNames gives the 21 item labels in item order, and SafetyMark is added to the safety
 * item's label when that item is marked.
 */
#pragma once

#include <QString>
#include <QStringList>

// Captions of the profile chart FrmNemudar and its band in words.
namespace FrmNemudarTexts {

inline QString Title() { return QStringLiteral("پروفايل تست افسردگي هالدن "); }
inline QString ScaleLow() { return QStringLiteral("Low"); }
inline QString ScaleModerate() { return QStringLiteral("Moderate"); }
inline QString ScaleSevere() { return QStringLiteral("Severe"); }
// Every score label shows "0" until the subject's answers are written over it.
inline QString ScoreDesign() { return QStringLiteral("0"); }
inline QString LblpasokhDesign() { return QStringLiteral("تعداد بدون پاسخ"); }
inline QString CmdPrint() { return QStringLiteral("پرينت"); }
inline QString CmdExit() { return QStringLiteral("خروج"); }
inline QString WordsNone() { return QStringLiteral("ميزان افسردگي: افسردگي ندارد"); }
inline QString WordsMinimal() { return QStringLiteral("ميزان افسردگي: جزئي"); }
inline QString WordsMild() { return QStringLiteral("ميزان افسردگي: خفيف"); }
inline QString WordsModerate() { return QStringLiteral("ميزان افسردگي: متوسط"); }
inline QString WordsSevere() { return QStringLiteral("ميزان افسردگي: شديد"); }

// Names of the 21 items, item 1 first, as the chart labels them.
// After the name of item 9 when the subject answered it above 0.
inline QString SafetyMark() { return QStringLiteral(" (!)"); }

// The list is indexed from 0, so item k's name is at k - 1. ProfileChart relies on this both to
// lay out the names and to restore the safety item's plain name.
inline QStringList ItemNames()
{
    return {
        QStringLiteral("Sadness"),
        QStringLiteral("Pessimism"),
        QStringLiteral("Sense failure"),
        QStringLiteral("Dissatisfaction"),
        QStringLiteral("Guilt"),
        QStringLiteral("Punishment"),
        QStringLiteral("Self dislike"),
        QStringLiteral("Self accusations"),
        QStringLiteral("Suicidal ideas"),
        QStringLiteral("Crying"),
        QStringLiteral("Agitation"),
        QStringLiteral("Social withdrawal"),
        QStringLiteral("Indecisiveness"),
        QStringLiteral("Worthlessness"),
        QStringLiteral("Loss of energy"),
        QStringLiteral("Insomnia"),
        QStringLiteral("Irritability"),
        QStringLiteral("Lose of Appetite"),
        QStringLiteral("Concentration difficulty"),
        QStringLiteral("Fatigability"),
        QStringLiteral("Lose of libido")};
}

}  // namespace FrmNemudarTexts
