// The notes editor with a note of about 1 MB of formatted text, offscreen:
// opening it from its RTF, saving it back to RTF, and one keystroke in the
// middle of it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>

#include "long_study.h"
#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"
#include "notes/ui/note_text_document.h"

namespace {

using namespace lumeira;

// The first call builds both notes, whichever is asked for, and they last to the end of the
// process, so the returned reference stays valid. Later calls only choose between them.
const std::string& StudyRtf(Formatting formatting) {
  static const std::string dense = WriteRtf(LongStudy(Formatting::Dense));
  static const std::string typical = WriteRtf(LongStudy(Formatting::Typical));
  return formatting == Formatting::Dense ? dense : typical;
}

// Argument 0 is the dense note and any other value the typical one, which is why the argument is
// named "typical" in the results.
Formatting FormattingOf(const benchmark::State& state) {
  return state.range(0) == 0 ? Formatting::Dense : Formatting::Typical;
}

// The widget is really shown, and its first events handled, before a benchmark loads a note, so
// that later repaints have a visible widget to draw. It needs the QApplication to exist already.
struct Editor {
  QTextEdit edit;
  Editor() {
    edit.resize(900, 700);
    edit.show();
    QCoreApplication::processEvents();
  }
};

void BM_OpenNote(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    ShowNoteInEditor(ReadRtf(StudyRtf(FormattingOf(state))), editor.edit);
    editor.edit.repaint();
    // Handles the work Qt has queued for later within the timed part, so it is not left to the
    // next iteration.
    QCoreApplication::processEvents();
  }
  state.counters["rtf_bytes"] = static_cast<double>(StudyRtf(FormattingOf(state)).size());
  state.counters["chars"] = editor.edit.document()->characterCount();
}
BENCHMARK(BM_OpenNote)
    ->ArgName("typical")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The parts of an opening: the RTF read, and the text document built from it
// (no editor, no layout).
void BM_OpenNoteParts(benchmark::State& state) {
  // The second argument chooses the part: 0 times ReadRtf, 1 times LoadNoteDocument on a note read
  // once before the loop.
  const bool buildDocument = state.range(1) == 1;
  const NoteDocument note = ReadRtf(StudyRtf(FormattingOf(state)));
  for (auto _ : state) {
    if (buildDocument) {
      QTextDocument document;
      LoadNoteDocument(note, document);
      state.PauseTiming();  // the document's destruction is not part of the build
    } else {
      // The temporary note is destroyed within this statement, so its release is timed along with
      // the reading.
      benchmark::DoNotOptimize(ReadRtf(StudyRtf(FormattingOf(state))).Paragraphs.size());
      // Pauses here too because ResumeTiming below serves both branches and needs a stopped timer.
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenNoteParts)
    ->ArgNames({"typical", "document"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_SaveNote(benchmark::State& state) {
  Editor editor;
  ShowNoteInEditor(ReadRtf(StudyRtf(FormattingOf(state))), editor.edit);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Times both steps of a save: the editor's document turned into a NoteDocument, then that
    // written as RTF. The loading is done before the loop.
    const std::string rtf = WriteRtf(ToNoteDocument(*editor.edit.document()));
    bytes = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  }
  state.counters["rtf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveNote)
    ->ArgName("typical")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_KeystrokeInTheMiddle(benchmark::State& state) {
  Editor editor;
  ShowNoteInEditor(ReadRtf(StudyRtf(FormattingOf(state))), editor.edit);
  QTextCursor cursor(editor.edit.document());
  // characterCount includes the final paragraph mark, so half of it is a valid position.
  cursor.setPosition(editor.edit.document()->characterCount() / 2);
  editor.edit.setTextCursor(cursor);
  // Scrolls to the cursor, so that the repaint after a key draws the text that changed.
  editor.edit.ensureCursorVisible();
  editor.edit.setFocus();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    // The last argument is the text the editor inserts. Nothing takes it out again, so each
    // iteration leaves the note one character longer.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&editor.edit, &press);
    QCoreApplication::sendEvent(&editor.edit, &release);
    editor.edit.repaint();
    QCoreApplication::processEvents();
  }
}
// Fixed at 50 keystrokes, so a run adds at most 50 characters to a note of about 1 MB and its size
// hardly changes.
BENCHMARK(BM_KeystrokeInTheMiddle)
    ->ArgName("typical")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);

}  // namespace
