// TJGdata: the drawing model of one run, the selection reader, the command queue
// and the writer and append operations that work on them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "JwwRecords.h"
#include "line_queue.h"

// The eight override arguments of the re-emission: a1 layer group, a2 layer,
// a3 colour, a4 line type, a5 width, a6 text colour, a7 "cc", a8 solid colour.
struct TJwwOverride {
    int32_t a1 = -1, a2 = -1, a3 = -1, a4 = -1, a5 = -1, a6 = -1, a7 = -1, a8 = 0;
};

// Asked by the re-emission, every 100 entities, whether to stop; the caller
// decides what stops a run (the dialog: the Escape key). Empty: never stops.
using TJwwStopPoll = std::function<bool()>;

class TJGdata {
  public:
    // Create: every field at its default (DataInit), RGB all 0.
    TJGdata();
    // Destroy: releases the arrays (DataFree).
    virtual ~TJGdata();
    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;

    // ---- the model ---------------------------------------------------------
    void DataInit();
    void DataFree();
    // Drops every queued command line.
    void StopJwwGaibu();
    void SetEntNo(int32_t a_yn, int32_t a_no);
    void SetEntAttr(TJwwEntAttr& at) const;
    static void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);

    // ---- the selection file reader ------------------------------------------
    // Reads the host's selection file into the model. A missing or unreadable
    // file leaves the defaults. The result tells whether the file was read.
    bool OpenTempFile(const std::u16string& fn);
    // The same from the file's bytes, byte-order mark included.
    void ReadTempBytes(std::string_view bytes);

    // ---- command buffer and file writer -------------------------------------
    void SendMem(const std::u16string& s);
    void S_Init();
    void S_Comment(const std::u16string& s);
    bool SaveTempFile(const std::u16string& fn);
    // The bytes SaveTempFile writes: every queued line followed by CR LF ("hq"
    // for an empty queue), in UTF-8 with its mark when MojiCode, else the ANSI
    // code page.
    std::string CommandFileBytes() const;

    // ---- attribute commands --------------------------------------------------
    // Each queues its line only when the value differs from the one last sent
    // or its must-send flag is set. The re-emission asks the first ones for
    // every entity and mostly finds nothing to send, so that test is inline.
    void S_LGrp(int32_t lgrp) {
        if (w_FlgLGrp || lgrp != w_LGrp) SendLGrp(lgrp);
    }
    void S_Lay(int32_t lay) {
        if (w_FlgLay || lay != w_Lay) SendLay(lay);
    }
    void S_Col(int32_t col, int32_t mode) {
        if (mode == 1) col = GetColNo(col);
        if (w_FlgCol || col != w_Col) SendCol(col);
    }
    void S_Ltp(int32_t ltp, int32_t mode) {
        if (mode == 1) ltp = GetLtpNo(ltp);
        if (w_FlgLtp || ltp != w_Ltp) SendLtp(ltp);
    }
    void S_Wid(int32_t wid);
    void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void S_Mbs(int32_t mbs);
    void S_Font(const std::u16string& fnt);
    void S_PCol(int32_t col, int32_t mode);
    void S_SCol(int32_t col);
    void S_SColRGB(int32_t r, int32_t g, int32_t b);
    void S_Attr(int32_t att) {
        if ((att & kAttrBits) != 0) SendAttr(att);
    }
    void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
    void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);
    void S_Area();

    // ---- entity commands -----------------------------------------------------
    void S_Line(double x1, double y1, double x2, double y2);
    void S_PLineStart();
    void S_PLineEnd();
    void S_PLineReset();
    void S_PLineSet(double px1, double py1, double px2, double py2);
    void S_PLine();
    void S_Ten(double x, double y);
    void S_Mark(double x, double y, double bai, double ang, int32_t cod);
    void S_Circle(double x, double y, double r);
    void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
    void S_Text(int32_t no, double x1, double y1, double x2, double y2, const std::u16string& m);
    void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void S_Solid2(double x1, double y1, double x2, double y2);
    void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
    void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                  double y4);
    void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                  int32_t cod);
    void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                  int32_t cod);
    void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);
    void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                  double ri);

    // ---- re-emission ---------------------------------------------------------
    // Every entity in model order, then the first layer group and layer; true
    // when done. When stop says so, every queued line is dropped, nothing more
    // is queued, and the result is false: a stopped run has nothing to write.
    bool S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                  int32_t a7, int32_t a8, const TJwwStopPoll& stop = {});
    bool S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                   int32_t a7, int32_t a8, const TJwwStopPoll& stop = {});

    // ---- append interface ----------------------------------------------------
    static int32_t GetColorDisp(int32_t col);
    void A_LGrp(int32_t lgrp);
    void A_Lay(int32_t lay);
    void A_Col(int32_t col, int32_t mode);
    void A_Ltp(int32_t ltp, int32_t mode);
    void A_Wid(int32_t wid);
    void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
    void A_Mbs(int32_t mbs);
    void A_Font(const std::u16string& fnt);
    void A_PCol(int32_t col, int32_t mode);
    void A_SCol(int32_t col);
    void A_SColRGB(int32_t r, int32_t g, int32_t b);
    void A_Attr(int32_t att);

    void A_Line(double ax1, double ay1, double ax2, double ay2);
    void A_Circle(double ax, double ay, double ar);
    void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
    void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Ten(double ax, double ay);
    void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
    void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
               double ty2, const std::u16string& m);
    void A_Solid2(double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
    void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                  double ax4, double ay4);
    void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  int32_t acod);
    void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);
    void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                  double ari);

    void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
    void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
               double ah, double aka);
    void A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                const std::u16string& am);
    void A_Ten(const TJwwEntAttr& at, double ax, double ay);
    void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                int32_t acod);
    void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
               double ty1, double tx2, double ty2, const std::u16string& m);
    void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
    void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3);
    void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                  double ay3, double ax4, double ay4);
    void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, int32_t acod);
    void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);
    void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada, double ari);

    // ---- public fields (defaults set by DataInit) ---------------------------
    bool MojiCode = false;  // the selection file was UTF-8; the command file is too
    double Jikukaku = 0;
    std::u16string ZumenFile;
    std::array<double, 16> LGrpScale{};
    double ZumenXsize = 0, ZumenYsize = 0;
    std::array<TJwwMojisyu, 11> Mojisyu{};  // text kinds 1 to 10; entry 0 unused
    std::array<int32_t, 356> RGB{};         // "hrgb" values; DataInit keeps them
    bool Zusun = false;                     // the file held "bz"
    double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;

    // The first value of each attribute that the selection file gave.
    int32_t CurLGrp = 0, CurLay = 0, CurCol = 0, CurLtp = 0, CurWid = 0;
    int32_t CurMjs = 0;
    double CurMjsW = 0, CurMjsH = 0, CurMjsD = 0;
    int32_t CurMjsC = 0;
    std::u16string CurFont;

    std::array<TJwwIndPoint, 100> IPoints{};  // points 1 to 99; entry 0 unused
    int32_t IPointN = 0;
    bool WidF = false;  // the file held a line-width line

    std::array<int32_t, 16> LGrpStat{};
    std::array<std::u16string, 16> LGrpName;
    std::array<int32_t, 256> LayStat{};  // index: group * 16 + layer
    std::array<std::u16string, 256> LayName;

    // Every entity in the order read, then appended.
    int32_t EntN = 0;
    TJwwArray<TJwwEntNo> EntNo;

    int32_t EntLineN = 0;
    TJwwArray<TJwwEntLine> EntLine;
    TJwwEntLine EntSunLine;  // a dimension line waiting for its figure's text line
    int32_t EntCircN = 0;
    TJwwArray<TJwwEntCircle> EntCirc;
    int32_t EntArcN = 0;
    TJwwArray<TJwwEntArc> EntArc;
    int32_t EntTextN = 0;
    TJwwArray<TJwwEntText> EntText;
    int32_t EntPntN = 0;
    TJwwArray<TJwwEntPnt> EntPnt;
    int32_t EntMarkN = 0;
    TJwwArray<TJwwEntMark> EntMark;
    int32_t EntDimN = 0;
    TJwwArray<TJwwEntDim> EntDim;
    int32_t EntBlkN = 0;
    TJwwArray<TJwwEntBlk> EntBlk;
    int32_t EntSld2N = 0;
    TJwwArray<TJwwEntSld2> EntSld2;
    int32_t EntSld3N = 0;
    TJwwArray<TJwwEntSld3> EntSld3;
    int32_t EntSld4N = 0;
    TJwwArray<TJwwEntSld4> EntSld4;
    int32_t EntSldCN = 0;
    TJwwArray<TJwwEntSldC> EntSldC;
    int32_t EntSldEN = 0;
    TJwwArray<TJwwEntSldC> EntSldE;
    int32_t EntSldON = 0;
    TJwwArray<TJwwEntSldD> EntSldO;
    int32_t EntSldGN = 0;
    TJwwArray<TJwwEntSldD> EntSldG;

    // Command lines queued for the host, and the writer's polyline segments.
    int32_t t_MemN = 0;
    TJwwLineQueue t_Mem;
    int32_t t_PLineN = 0;
    TJwwArray<TJwwPLine> t_PLine;

    int32_t aCol = 0, aSCol = 0;  // display colours of the append interface

    // The font the host starts with.
    static constexpr std::u16string_view kDefaultFont = u"<ＭＳ ゴシック>";

  protected:
    // Protected rather than private so that tests can look at the state through
    // a derived probe; nothing else derives from the model.

    // ---- the attribute state -------------------------------------------------
    // Reading: the attributes in force. Writing (after S_Init): what was last
    // sent. A flag is true while its attribute is not yet taken / not yet sent.
    bool w_FlgLGrp = false, w_FlgLay = false, w_FlgCol = false, w_FlgLtp = false, w_FlgWid = false,
         w_FlgMjs = false, w_FlgMbs = false, w_FlgFont = false, w_FlgPCol = false,
         w_FlgSCol = false;
    int32_t w_IPNo = 0;  // one-shot: indicated point of the next entity
    int32_t w_LGrp = 0, w_Lay = 0, w_Col = 0, w_Ltp = 0, w_Wid = 0;
    int32_t w_Mjs = 0;  // text kind 1-10, or any other value for the free size below
    double w_MjsW = 0, w_MjsH = 0, w_MjsD = 0;
    int32_t w_MjsC = 0;
    int32_t w_Mbs = 0;  // "cc" value 0-8
    std::u16string w_Font;
    int32_t w_Attr = 0;        // one-shot: attribute bits of the next entity
    int32_t w_CrvNo = 0;       // number of the last polyline opened
    bool w_CrvFl = false;      // a polyline is open
    bool w_DimFl = false;      // a dimension is being read
    bool w_DimLineFl = false;  // its line is in EntSunLine, waiting for the figure
    int32_t w_PtCol = 0;
    int32_t w_SlCol = 0;

    // Sets the writer's and reader's attribute state to its defaults (the ten
    // flags true); S_Init and DataInit share it.
    void ResetAttributeState();

    // Adds one entity of a kind by the model's rule: records (kind, index) in
    // EntNo, grows the kind's array and fills the new element's att from the
    // attributes in force. Returns the new element.
    template <typename T>
    T& AppendEnt(int32_t kind, TJwwArray<T>& items, int32_t& count) {
        SetEntNo(kind, count);
        T& item = GrowByStep(items, count);
        SetEntAttr(item.att);
        return item;
    }

    // Interprets one line of the selection file.
    void ReadTempLine(std::u16string_view s);

    // ---- writer internals (per-kind emitters of the re-emission) -------------
    // The helpers that the writer's own files (writer_*.cpp, reemission.cpp,
    // append.cpp) share; no caller outside the model uses them, so they can
    // change with the writer. Protected like the state above, for the tests'
    // probes.

    // Queues one command line by SendMem's growth rule: write(char* at) writes
    // its UTF-8 bytes in place, at most maxBytes of them, and returns their end
    // (TJwwLineQueue::StoreBytes). The bytes must hold no control character
    // (WriteWithoutControls for free texts).
    template <typename Write>
    void SendBytes(size_t maxBytes, Write write) {
        t_Mem.StoreBytes(NextLineSlot(), maxBytes, write);
    }
    // Counts one more line and reserves slots a thousand at a time; returns
    // the new line's index.
    size_t NextLineSlot() {
        ++t_MemN;
        if (t_MemN % 1000 == 1) t_Mem.resize(static_cast<size_t>(t_MemN) + 999);
        return static_cast<size_t>(t_MemN) - 1;
    }
    // keyword (ending in its blank, or empty) followed by the values in
    // FloatStr's form, one blank between two.
    void SendValues(TJwwKeyword keyword, std::initializer_list<double> values);
    // keyword followed by a whole number in IntStr's form.
    void SendInt(TJwwKeyword keyword, int32_t value);
    // keyword followed by the values and a whole number, one blank between two.
    void SendValuesThenInt(TJwwKeyword keyword, std::initializer_list<double> values, int32_t last);
    // keyword followed by a free text without its control characters.
    void SendText(TJwwKeyword keyword, std::u16string_view text);
    // A text command: the text keyword (ASCII), a blank, the values, a blank,
    // a double quote and the text without its control characters.
    void SendValuesThenText(std::u16string_view keyword, std::initializer_list<double> values,
                            std::u16string_view text);
    // keyword followed by a whole number in upper-case hexadecimal (a negative
    // value as its 32-bit two's complement).
    void SendHex(TJwwKeyword keyword, int32_t value);
    // The lines of the attribute commands once their value was found changed,
    // and the state that records them.
    void SendLGrp(int32_t lgrp);
    void SendLay(int32_t lay);
    void SendCol(int32_t col);
    void SendLtp(int32_t ltp);
    // The lines "z1" to "z5" of the attribute bits (1, 2, 4, 8, 16) in att.
    void SendAttr(int32_t att);
    static constexpr int32_t kAttrBits = 31;
    int32_t GetColNo(int32_t col) const;
    // What S_Mjs and A_Mjs do first: the host colour for mode 1, and for a kind
    // outside 0-10 the file's first kind (with its free size when that is 0).
    void ResolveTextKind(int32_t& mjs, double& mw, double& mh, double& md, int32_t& col,
                         int32_t mode) const;
    int32_t GetLtpNo(int32_t ltp) const;
    void S_EntLine(int32_t no, const TJwwOverride& a);
    void S_EntLineP(int32_t no, int32_t p, int32_t& cur, const TJwwOverride& a);
    void S_EntCirc(int32_t no, const TJwwOverride& a);
    void S_EntArc(int32_t no, const TJwwOverride& a);
    void S_EntText(int32_t no, const TJwwOverride& a);
    void S_EntPnt(int32_t no, const TJwwOverride& a);
    void S_EntMark(int32_t no, const TJwwOverride& a);
    void S_EntDim(int32_t no, const TJwwOverride& a);
    // S_Dim with the figure's text kind: a re-emitted dimension keeps the kind
    // it was read with.
    void S_DimOfKind(int no, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                     double tx2, double ty2, const std::u16string& m);
    void S_EntSld2(int32_t no, const TJwwOverride& a);
    void S_EntSld3(int32_t no, const TJwwOverride& a);
    void S_EntSld4(int32_t no, const TJwwOverride& a);
    void S_EntSldC(int32_t no, const TJwwOverride& a);
    void S_EntSldE(int32_t no, const TJwwOverride& a);
    void S_EntSldO(int32_t no, const TJwwOverride& a);
    void S_EntSldG(int32_t no, const TJwwOverride& a);
    // The emitter of one entity kind; block references and unknown kinds emit nothing.
    void S_EntOne(int32_t yn, int32_t no, const TJwwOverride& a);
    // Fills a text record (or a dimension figure) from the text attributes in force.
    void FillText(TJwwEntText& t, int32_t no, double x1, double y1, double x2, double y2,
                  const std::u16string& st);

  private:
    // The selection reader's rule handlers (reader.h) fill the model and its
    // attribute state.
    friend class TJwwReader;
};
