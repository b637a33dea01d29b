// The selection of the run: loaded from the exchange file beside the
// executable when the window is shown, converted and written back as the
// command list after OK, and released however the window closes.
#include "app/Unit1.h"
#include "conversion/conversion.h"
#include "platform/os.h"

namespace {
std::u16string ExchangeFile() {
    return ExeDir + u"JWC_TEMP.TXT";
}
}  // namespace

// A selection that is missing or cannot be read leaves the model empty (the
// reader undoes what it took from a file that fails midway); which of the two
// it was decides what OK answers.
void TForm1::LoadSelection() {
    JG = std::make_unique<TJGdata>();
    const std::u16string file = ExchangeFile();
    const bool there = platform::IsFile(file);
    if (JG->OpenTempFile(file)) {
        selectionFile_ = SelectionFile::Read;
    } else {
        selectionFile_ = there ? SelectionFile::Unreadable : SelectionFile::Missing;
    }
}

// The host always finds an answer in a file it wrote: the command list with
// the note of what changed, or a note alone when nothing changed or Escape
// stopped the run, or an error line when the file could not be read. None of
// these but the command list has "hd", so the host erases nothing else.
// Without a file there is no one to answer.
void TForm1::ConvertAndWriteSelection() {
    if (JG == nullptr || selectionFile_ == SelectionFile::Missing) return;
    // The status line shows while the work below keeps the window busy.
    LabelM.SetCaption(u"寸法値単位変換を行います");
    LabelM.Repaint();
    if (selectionFile_ == SelectionFile::Unreadable) {
        QueueUnreadableSelection(*JG);
    } else {
        // Escape held down stops a long run.
        ConvertSelection(*JG, ChoicesOf(JWWset), platform::EscPressed);
    }
    JG->SaveTempFile(ExchangeFile());
}

void TForm1::ReleaseSelection() {
    JG.reset();
}
