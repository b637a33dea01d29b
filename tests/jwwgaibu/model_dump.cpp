// Test helper: the drawing model as text; doubles through FloatStr so that both
// builds print the same.
#include "model_dump.h"

#include <sstream>

#include "myfunc/MyFunc.h"
#include "platform/os.h"

namespace {
// Numbers go through FloatStr and are then converted to UTF-8, so the dump never depends on how
// the stream itself would format a double.
std::string F(double x) {
    return platform::ToUtf8(FloatStr(x));
}

// The quotes make an empty string show as "" and keep leading or trailing spaces visible, as in a
// layer name of " a".
std::string T(const std::u16string& s) {
    std::string quoted = "\"";
    quoted += platform::ToUtf8(s);
    quoted += '"';
    return quoted;
}

// All seven attribute fields, always in the same order and each behind a short tag, so two dumps
// can be compared as plain strings.
std::string Att(const TJwwEntAttr& a) {
    std::ostringstream o;
    o << "ip" << a.IPNo << " lg" << a.LGrp << " ly" << a.Lay << " col" << a.Col << " ltp" << a.Ltp
      << " wid" << a.Wid << " attr" << a.Attr;
    return o.str();
}

// Shared by plain lines and by a dimension's line, so both print in exactly the same form:
// attributes, curve number, then the two end points.
std::string Line(const TJwwEntLine& e) {
    return Att(e.att) + " crv" + std::to_string(e.CrvNo) + " " + F(e.x1) + " " + F(e.y1) + " " +
           F(e.x2) + " " + F(e.y2);
}

// Used both for text entities and for a dimension's figure. The font and the string are quoted by
// T.
std::string Text(const TJwwEntText& e) {
    std::ostringstream o;
    o << Att(e.att) << " no" << e.no << " cc" << e.cc << " cn" << e.cn << " size " << F(e.mw) << " "
      << F(e.mh) << " " << F(e.md) << " at " << F(e.x1) << " " << F(e.y1) << " " << F(e.x2) << " "
      << F(e.y2) << " fo" << T(e.fo) << " st" << T(e.st);
    return o.str();
}

// en.no is used directly as an index into the array that en.yn selects, so it must lie within that
// kind's array.
std::string Entity(const TJwwModel& m, const TJwwEntNo& en) {
    const auto i = static_cast<size_t>(en.no);
    std::ostringstream o;
    switch (en.yn) {
        case kEntLine:
            o << "line " << Line(m.EntLine[i]);
            break;
        case kEntCirc: {
            const auto& e = m.EntCirc[i];
            o << "circle " << Att(e.att) << " " << F(e.cx) << " " << F(e.cy) << " " << F(e.cr);
            break;
        }
        case kEntArc: {
            const auto& e = m.EntArc[i];
            o << "arc " << Att(e.att) << " " << F(e.cx) << " " << F(e.cy) << " " << F(e.cr) << " "
              << F(e.sa) << " " << F(e.ea) << " " << F(e.he) << " " << F(e.ka);
            break;
        }
        case kEntText:
            o << "text " << Text(m.EntText[i]);
            break;
        case kEntPnt: {
            const auto& e = m.EntPnt[i];
            o << "point " << Att(e.att) << " " << F(e.px) << " " << F(e.py);
            break;
        }
        case kEntMark: {
            const auto& e = m.EntMark[i];
            o << "mark " << Att(e.att) << " " << F(e.px) << " " << F(e.py) << " " << F(e.bai) << " "
              << F(e.ang) << " cod" << e.cod;
            break;
        }
        case kEntDim: {
            const auto& e = m.EntDim[i];
            o << "dim " << Att(e.att) << " | lin " << Line(e.lin) << " | txt " << Text(e.txt);
            break;
        }
        case kEntBlk: {
            const auto& e = m.EntBlk[i];
            o << "block " << Att(e.att) << " " << F(e.px) << " " << F(e.py) << " " << T(e.nam);
            break;
        }
        case kEntSld2: {
            const auto& e = m.EntSld2[i];
            o << "solid2 " << Att(e.att) << " color" << e.Color << " " << F(e.x1) << " " << F(e.y1)
              << " " << F(e.x2) << " " << F(e.y2);
            break;
        }
        case kEntSld3: {
            const auto& e = m.EntSld3[i];
            o << "solid3 " << Att(e.att) << " color" << e.Color << " " << F(e.x1) << " " << F(e.y1)
              << " " << F(e.x2) << " " << F(e.y2) << " " << F(e.x3) << " " << F(e.y3);
            break;
        }
        case kEntSld4: {
            const auto& e = m.EntSld4[i];
            o << "solid4 " << Att(e.att) << " color" << e.Color << " " << F(e.x1) << " " << F(e.y1)
              << " " << F(e.x2) << " " << F(e.y2) << " " << F(e.x3) << " " << F(e.y3) << " "
              << F(e.x4) << " " << F(e.y4);
            break;
        }
        case kEntSldC:
        case kEntSldE: {
            // The two kinds share one field layout, so one branch prints both. Only the array and
            // the label depend on the kind.
            const auto& e = en.yn == kEntSldC ? m.EntSldC[i] : m.EntSldE[i];
            o << (en.yn == kEntSldC ? "solidC " : "solidD ") << Att(e.att) << " color" << e.Color
              << " " << F(e.cx) << " " << F(e.cy) << " " << F(e.cr) << " " << F(e.he) << " "
              << F(e.ka) << " " << F(e.sa) << " " << F(e.da) << " fl" << e.fl;
            break;
        }
        case kEntSldO:
        case kEntSldG: {
            // The same sharing as above, with the extra field ri.
            const auto& e = en.yn == kEntSldO ? m.EntSldO[i] : m.EntSldG[i];
            o << (en.yn == kEntSldO ? "solidO " : "solidG ") << Att(e.att) << " color" << e.Color
              << " " << F(e.cx) << " " << F(e.cy) << " " << F(e.cr) << " " << F(e.he) << " "
              << F(e.ka) << " " << F(e.sa) << " " << F(e.da) << " ri " << F(e.ri);
            break;
        }
        // An unknown kind still gets a line showing its number, so the entity count and the
        // indices of later entries stay in step.
        default:
            o << "kind " << en.yn;
    }
    return o.str();
}
}  // namespace

// The sections come in a fixed order and each ends with a newline, so a test can compare a whole
// model with one string equality.
std::string DumpModel(const TJwwModel& m) {
    std::ostringstream o;
    o << "MojiCode " << m.MojiCode << "\n";
    o << "Jikukaku " << F(m.Jikukaku) << "\n";
    o << "ZumenFile " << T(m.ZumenFile) << "\n";
    o << "LGrpScale";
    for (double s : m.LGrpScale) o << " " << F(s);
    o << "\nZumen " << F(m.ZumenXsize) << " " << F(m.ZumenYsize) << "\n";
    // Only the kinds 1 to 10 are printed. Index 0 is left out.
    for (int k = 1; k <= 10; ++k) {
        const auto& s = m.Mojisyu[static_cast<size_t>(k)];
        o << "Mojisyu" << k << " " << F(s.mw) << " " << F(s.mh) << " " << F(s.md) << " " << s.mc
          << "\n";
    }
    o << "RGB";
    // Trailing zero entries are trimmed. With only RGB[5] = 77 set the line reads "RGB 0 0 0 0 0
    // 77", and with every entry zero it is just "RGB".
    size_t last = m.RGB.size();
    while (last > 0 && m.RGB[last - 1] == 0) --last;
    for (size_t k = 0; k < last; ++k) o << " " << m.RGB[k];
    o << "\nZusun " << m.Zusun << "\n";
    o << "Area " << F(m.AreaX1) << " " << F(m.AreaY1) << " " << F(m.AreaX2) << " " << F(m.AreaY2)
      << "\n";
    o << "Cur lg" << m.CurLGrp << " ly" << m.CurLay << " col" << m.CurCol << " ltp" << m.CurLtp
      << " wid" << m.CurWid << " mjs" << m.CurMjs << " " << F(m.CurMjsW) << " " << F(m.CurMjsH)
      << " " << F(m.CurMjsD) << " " << m.CurMjsC << " font" << T(m.CurFont) << "\n";
    o << "WidF " << m.WidF << " IPointN " << m.IPointN << "\n";
    // Only points whose flag is set are printed, each under its array index, so unset points add
    // no lines.
    for (size_t k = 0; k < m.IPoints.size(); ++k) {
        const auto& p = m.IPoints[k];
        if (p.flg) o << "IPoint" << k << " " << F(p.x) << " " << F(p.y) << " sta" << p.sta << "\n";
    }
    // Groups and layers at their defaults (status 0 and no name) are skipped, which keeps the dump
    // of a new model short.
    for (size_t g = 0; g < 16; ++g) {
        if (m.LGrpStat[g] != 0 || !m.LGrpName[g].empty()) {
            o << "LGrp" << g << " stat" << m.LGrpStat[g] << " " << T(m.LGrpName[g]) << "\n";
        }
    }
    for (size_t l = 0; l < 256; ++l) {
        if (m.LayStat[l] != 0 || !m.LayName[l].empty()) {
            // Layer l is printed as its group and its layer within the group: for example l = 37
            // gives "Lay2.5".
            o << "Lay" << l / 16 << "." << l % 16 << " stat" << m.LayStat[l] << " "
              << T(m.LayName[l]) << "\n";
        }
    }
    o << "EntN " << m.EntN << "\n";
    // Entities are listed in the order of EntNo up to EntN. Each line shows its position and its
    // [kind,index] pair, then the record itself.
    for (int i = 0; i < m.EntN; ++i) {
        const auto& en = m.EntNo[static_cast<size_t>(i)];
        o << i << " [" << en.yn << "," << en.no << "] " << Entity(m, en) << "\n";
    }
    return o.str();
}

// Adds the reader's last dimension line, or "none" before any has been read, so a test can check
// what a later bare figure would attach to.
std::string DumpRead(const TJwwModel& m, const TJwwReader& reader) {
    const auto& line = reader.State().dim.LastLine();
    return DumpModel(m) + "SunLine " + (line ? Line(*line) : std::string("none")) + "\n";
}
