#ifndef VRK2TOV_MESSAGESQUBERO_H
#define VRK2TOV_MESSAGESQUBERO_H

// The fixed texts of the clause record's messages.  Narrow texts are Mac OS
// Roman bytes (\x8E is é, \x8F è, \x90 ê, \x94 î, \x88 à), which the
// programs' output path turns into UTF-8; texts with conversions are formats
// for ecrireFormat.  Not installed: callers see the messages, not names.

namespace messages {

// The clause record: a label no clause type answers to.
inline constexpr wchar_t typeInconnu[] =
    L"pas de d\u00E9finition du type %ls (char2TypeProp - proposition)\n";

}  // namespace messages

#endif
