// The command queue and the exchange file: growth, encodings, "hq" for nothing,
// control characters kept out of lines, and failures that leave no file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "jwwgaibu/line_queue.h"
#include "myfunc/MyFunc.h"
#include "platform/os.h"
#include "support/temp_dir.h"
#include "writer_support.h"

namespace {
namespace fs = std::filesystem;

class ExchangeFileTest : public ::testing::Test {
  protected:
    std::string Written() const { return platform::ReadFileBytes(path_).value_or("<missing>"); }

    TempDir dir_{"kw62-writer"};
    std::u16string path_ = (dir_ / "JWC_TEMP.TXT").u16string();
};

TEST(SendMem, GrowsInStepsOfAThousandAndKeepsLines) {
    TestWriter jg;
    for (int i = 0; i < 1000; ++i) jg.SendMem(u"line" + IntStr(i));
    EXPECT_EQ(jg.t_MemN(), 1000);
    EXPECT_EQ(jg.t_Mem.size(), 1000u);
    jg.SendMem(u"one more");
    EXPECT_EQ(jg.t_Mem.size(), 2000u);
    EXPECT_EQ(jg.t_Mem[0], u"line0");
    EXPECT_EQ(jg.t_Mem[999], u"line999");
    EXPECT_EQ(jg.t_Mem[1000], u"one more");
}

TEST(SendMem, LinesGoOutInTheFilesEncoding) {
    TestWriter jg;
    jg.SendMem(u"a"), jg.SendMem(u"寸");
    EXPECT_EQ(jg.CommandFileBytes(), "a\r\n\x90\xA1\r\n");
    jg.MojiCode = true;
    EXPECT_EQ(jg.CommandFileBytes(),
              "\xEF\xBB\xBF"
              "a\r\n\xE5\xAF\xB8\r\n");
}

// A line's text written in place as it is.
char* CopyText(char* at, const std::string& text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// Queues text as the next line by write(at, text).
template <typename Write = decltype(&CopyText)>
void StoreLine(TJwwLineQueue& queue, const std::string& text, Write write = CopyText) {
    queue.Append(text.size(), [&](char* at) { return write(at, text); });
}

TEST(LineQueue, LinesTakenBackAnywhereLeaveTheRestIntact) {
    // The queue finds its lines by their line ends from an offset kept for
    // every 64th; cuts on both sides of such an offset must keep the lines
    // before the cut exactly, and the next line follows them.
    for (size_t keep : {0, 1, 63, 64, 65, 127, 128, 199}) {
        TJwwLineQueue queue;
        for (int i = 0; i < 200; ++i) StoreLine(queue, "line" + std::to_string(i));
        queue.TakeBack(keep);
        StoreLine(queue, "\xE5\xAF\xB8\xE6\xB3\x95");  // 寸法
        std::string bytes;
        for (size_t i = 0; i < keep; ++i) {
            EXPECT_EQ(queue[i], u"line" + IntStr(static_cast<int>(i))) << keep;
            bytes.append("line").append(std::to_string(i)).append("\r\n");
        }
        EXPECT_EQ(queue.count(), keep + 1);
        EXPECT_EQ(queue[keep], u"寸法") << keep;
        EXPECT_EQ(queue[keep + 1], u"") << keep;
        std::string all;
        queue.ForEachPiece(queue.count(), [&](std::string_view piece) {
            all += piece;
            return true;
        });
        EXPECT_EQ(all, bytes + "\xE5\xAF\xB8\xE6\xB3\x95\r\n") << keep;
    }
}

// The bytes of the file from the first n lines; every piece handed out must
// end a line.
std::string FileBytes(const TJwwLineQueue& queue, size_t n) {
    std::string joined;
    const bool all = queue.ForEachPiece(n, [&](std::string_view piece) {
        EXPECT_TRUE(piece.ends_with("\r\n"));
        joined += piece;
        return true;
    });
    EXPECT_TRUE(all);
    return joined;
}

// A queue of small chunks with lines 0 to count - 1 from line(i), stored by
// write(at, text) in place, taken back to keep and then "cut": the bytes of the file
// must be the lines before keep and "cut", each with its CR LF, handed out in
// pieces that each end a line.
template <typename Line, typename Write>
TJwwLineQueue CutAndCheck(size_t count, size_t keep, Line line, Write write) {
    TJwwLineQueue queue(64);
    for (size_t i = 0; i < count; ++i) StoreLine(queue, line(i), write);
    queue.TakeBack(keep);
    StoreLine(queue, "cut", write);
    std::string expected;
    for (size_t i = 0; i < keep; ++i) expected.append(line(i)).append("\r\n");
    expected.append("cut\r\n");
    EXPECT_EQ(FileBytes(queue, count + 1), expected) << keep;
    return queue;
}

TEST(LineQueue, CutsAtEveryLineKeepThePiecesWhole) {
    // Small chunks put chunk ends and the every-64th places at many lines;
    // cutting at any line and storing again must give exactly the lines kept,
    // handed out in pieces that each end a line.
    constexpr size_t kLines = 300;
    const auto line = [](size_t i) { return std::to_string(i * 7919 % 1000) + "L"; };
    for (size_t keep = 0; keep <= kLines; ++keep) {
        const TJwwLineQueue queue = CutAndCheck(kLines, keep, line, CopyText);
        EXPECT_EQ(queue[keep], u"cut") << keep;
        if (keep > 0) {
            EXPECT_EQ(platform::ToUtf8(queue[keep - 1]), line(keep - 1)) << keep;
        }
        EXPECT_EQ(queue[keep + 1], u"") << keep;
    }
}

TEST(LineQueue, LinesWrittenInPlaceOfAnyLength) {
    // Lines longer than a chunk get a chunk of their own size, and the bytes
    // a writer may store past its end are overwritten by the next line; cuts
    // after either keep the lines before them whole.
    const auto line = [](size_t i) {
        const size_t lengths[] = {0, 1, 7, 30, 63, 64, 65, 200};
        return std::string(lengths[i % 8], static_cast<char>('a' + i % 26));
    };
    constexpr size_t kLines = 40;
    for (size_t keep : {size_t{0}, size_t{5}, size_t{6}, size_t{7}, size_t{8}, size_t{39}}) {
        const TJwwLineQueue queue =
            CutAndCheck(kLines, keep, line, [](char* at, const std::string& text) {
                std::memset(CopyText(at, text), '#', words::kLineOvershoot);
                return at + text.size();
            });
        for (size_t i = 0; i < keep; ++i) EXPECT_EQ(platform::ToUtf8(queue[i]), line(i)) << i;
    }
}

TEST(LineQueue, TakeBackDropsTheLinesFromItsIndexAtOnce) {
    // Taken back across a chunk's end and an every-64th place, the queue hands
    // out only the lines before the index, also when asked for more; a
    // take-back at or past the count changes nothing; storing goes on there.
    const auto line = [](size_t i) { return "line" + std::to_string(i); };
    TJwwLineQueue queue(64);
    for (size_t i = 0; i < 100; ++i) StoreLine(queue, line(i));
    std::string first70;
    for (size_t i = 0; i < 70; ++i) first70 += line(i) + "\r\n";
    queue.TakeBack(70);
    EXPECT_EQ(FileBytes(queue, 100), first70);
    EXPECT_EQ(queue[70], u"");
    queue.TakeBack(70);
    queue.TakeBack(150);
    EXPECT_EQ(FileBytes(queue, 100), first70);
    StoreLine(queue, "again");
    EXPECT_EQ(FileBytes(queue, 100), first70 + "again\r\n");
}

TEST(SendMem, ControlCharactersCannotSplitALine) {
    // A text holding a line break would otherwise smuggle a command to the host.
    TestWriter jg;
    jg.S_Text(0, 0, 0, 1, 1, u"abc\r\nhq\tx\x01");
    jg.S_Comment(u"note\nlg0");
    EXPECT_EQ(jg.Queue(), (Lines{u"ch 0 0 1 1 \"abchqx", u"h#notelg0"}));
}

TEST(SendMem, TextsWrittenInPlaceWithoutTheirControlCharacters) {
    // Text lines are encoded straight into the queue: the runs between control
    // characters, each as UTF-8 would encode it on its own.
    const std::u16string texts[] = {
        u"58.89m",
        u"\x01\x1F ab\tc\x7F",
        u"寸法\r\n1,234.5mm",
        u"a\x02寸\x03b",
        u"\U0001F600 and a lone \xD800 half \xDC00",
        u"①\x1Fend",
        u"5\u00B5m\u07FF\u0800\uFFFF",
    };
    for (const std::u16string& text : texts) {
        TestWriter jg;
        jg.S_Text(0, 1.5, -2, 1, 0, text);
        std::string expected = "ch 1.5 -2 1 0 \"";
        std::u16string run;
        for (char16_t c : text + u'\x01') {
            if (c >= 0x20) {
                run += c;
                continue;
            }
            expected += platform::EncodeUtf8(run);
            run.clear();
        }
        jg.MojiCode = true;
        EXPECT_EQ(jg.CommandFileBytes(), "\xEF\xBB\xBF" + expected + "\r\n")
            << platform::ToUtf8(text);
    }
}

TEST(S_Comment, QueuesAlways) {
    TestWriter jg;
    jg.S_Comment(u"abc");
    jg.S_Comment(u"");
    jg.S_Error(u"kw62：読めません");
    EXPECT_EQ(jg.Queue(), (Lines{u"h#abc", u"h#", u"hekw62：読めません"}));
}

TEST_F(ExchangeFileTest, EmptyQueueWritesHq) {
    TestWriter jg;
    EXPECT_TRUE(jg.SaveTempFile(path_));
    EXPECT_EQ(Written(), "hq\r\n");
    jg.MojiCode = true;
    EXPECT_TRUE(jg.SaveTempFile(path_));
    EXPECT_EQ(Written(), "\xEF\xBB\xBFhq\r\n");
}

TEST_F(ExchangeFileTest, LinesAsQueuedWithCrLfInTheFilesEncoding) {
    TestWriter jg;
    jg.SendMem(u"hd");
    jg.SendMem(u"bz");
    jg.SendMem(u"ch 0 0 1 0 \"寸法①\"");
    jg.SendMem(u"5\u00B5m");  // not in the code page: one "?", never a look-alike
    EXPECT_TRUE(jg.SaveTempFile(path_));
    EXPECT_EQ(Written(), "hd\r\nbz\r\nch 0 0 1 0 \"\x90\xA1\x96\x40\x87\x40\"\r\n5?m\r\n");
    jg.MojiCode = true;
    EXPECT_TRUE(jg.SaveTempFile(path_));
    EXPECT_EQ(Written(),
              "\xEF\xBB\xBFhd\r\nbz\r\nch 0 0 1 0 "
              "\"\xE5\xAF\xB8\xE6\xB3\x95\xE2\x91\xA0\"\r\n5\xC2\xB5m\r\n");
}

TEST_F(ExchangeFileTest, StopJwwGaibuLeavesHq) {
    TestWriter jg;
    jg.StopJwwGaibu();
    EXPECT_EQ(jg.t_MemN(), 0);
    jg.SendMem(u"hd");
    jg.StopJwwGaibu();
    EXPECT_EQ(jg.t_MemN(), 0);
    EXPECT_TRUE(jg.SaveTempFile(path_));
    EXPECT_EQ(Written(), "hq\r\n");
}

TEST_F(ExchangeFileTest, FailedWriteLeavesNoFileAtAll) {
    using platform::testing::WriteFault;
    TestWriter jg;
    jg.SendMem(u"hd");
    for (WriteFault fault : {WriteFault::AtOpen, WriteFault::Midway, WriteFault::AtRename}) {
        ASSERT_TRUE(platform::SaveFileAtomic(path_, "what the host wrote"));
        platform::testing::InjectWriteFault(fault);
        EXPECT_FALSE(jg.SaveTempFile(path_));
        EXPECT_FALSE(fs::exists(path_)) << static_cast<int>(fault);
        EXPECT_TRUE(fs::is_empty(dir_.path())) << "a temporary file was left behind";
    }
}

TEST_F(ExchangeFileTest, TargetIsADirectoryOrInAMissingFolder) {
    TestWriter jg;
    fs::create_directories(path_);
    EXPECT_FALSE(jg.SaveTempFile(path_));
    EXPECT_TRUE(fs::is_directory(path_));
    EXPECT_FALSE(jg.SaveTempFile((dir_ / "missing" / "JWC_TEMP.TXT").u16string()));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace
