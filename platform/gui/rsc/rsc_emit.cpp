#include "rsc_emit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>

namespace {

// The class library's header of each class a generated class derives
// from or holds.
const char* LibraryHeader(const std::string& className) {
  static const struct {
    const char* className;
    const char* header;
  } kHeaders[] = {
      {"ModalDialog", "platform/gui/dialog.h"},
      {"ModelessDialog", "platform/gui/dialog.h"},
      {"InfoBox", "platform/gui/messbox.h"},
      {"QueryBox", "platform/gui/messbox.h"},
      {"Icon", "platform/gui/image.h"},
      {"String", "platform/tools/str.h"},
      {"PushButton", "platform/gui/button.h"},
      {"OKButton", "platform/gui/button.h"},
      {"CancelButton", "platform/gui/button.h"},
      {"CheckBox", "platform/gui/button.h"},
      {"FixedText", "platform/gui/textcontrols.h"},
      {"Edit", "platform/gui/textcontrols.h"},
      {"GroupBox", "platform/gui/textcontrols.h"},
      {"FixedBitmap", "platform/gui/fixedbitmap.h"},
      {"Control", "platform/gui/control.h"},
  };
  for (const auto& h : kHeaders)
    if (className == h.className) return h.header;
  return nullptr;
}

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper((unsigned char)c));
  return s;
}

// A C++ string literal; bytes outside printable ASCII as octal escapes.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c > 0x7e) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += char(c);
    }
  }
  return out + "\"";
}

std::string Hex(unsigned value) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%04x", value);
  return buf;
}

bool IsDialog(const ScriptResource& r) {
  return r.kind == ResourceKind::ModalDialog || r.kind == ResourceKind::ModelessDialog;
}
bool IsMessBox(const ScriptResource& r) {
  return r.kind == ResourceKind::InfoBox || r.kind == ResourceKind::QueryBox;
}

struct ClassShape {
  const char* prefix;  // before the resource's name
  const char* base;    // the class library's class
};

// The generated class of a resource kind; null prefix: none.
ClassShape ShapeOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::ModalDialog:
      return {"ModalDialogID_", "ModalDialog"};
    case ResourceKind::ModelessDialog:
      return {"ModelessDialog", "ModelessDialog"};
    case ResourceKind::InfoBox:
      return {"InfoBoxID_", "InfoBox"};
    case ResourceKind::QueryBox:
      return {"QueryBoxID_", "QueryBox"};
    case ResourceKind::Icon:
      return {"Icon", "Icon"};
    case ResourceKind::String:
      return {"String", "String"};
    default:
      return {nullptr, nullptr};
  }
}

std::string ClassName(const ScriptResource& r) { return ShapeOf(r.kind).prefix + r.name; }
std::string MemberType(const ScriptControl& c) {
  return c.bindsClass.empty() ? c.className : c.bindsClass;
}
std::string MemberName(const ScriptControl& c) { return "a" + c.className + std::to_string(c.id); }
std::string ControlsArray(const ScriptResource& r) { return "kControls_" + r.name; }
std::string PictureArray(const ScriptResource& r) {
  return std::string(r.kind == ResourceKind::SysIcon ? "kIcon" : "kBitmap") + std::to_string(r.id);
}

// Only a dialog looks at its flag: not 0 ends its resource context.
std::string Constructor(const ScriptResource& r, bool declaration) {
  const std::string qualified = declaration ? ClassName(r) : ClassName(r) + "::" + ClassName(r);
  const std::string flag = declaration || IsDialog(r) ? "unsigned char flag" : "unsigned char";
  if (IsDialog(r) || IsMessBox(r))
    return qualified + "(Window* parent, const ResId& id, " + flag + ")";
  return qualified + "(const ResId& id, " + flag + ")";
}

const char* ButtonsCode(const std::string& b) {
  return b == "ok"         ? "RSC_BUTTONS_OK"
         : b == "okcancel" ? "RSC_BUTTONS_OK_CANCEL"
                           : "RSC_BUTTONS_YES_NO";
}
const char* ButtonCode(const std::string& b) {
  return b == "ok"       ? "RSC_BUTTON_OK"
         : b == "cancel" ? "RSC_BUTTON_CANCEL"
         : b == "yes"    ? "RSC_BUTTON_YES"
                         : "RSC_BUTTON_NO";
}

// "kTable, count" for a table, or "nullptr, 0" when it would be empty.
std::string TableRef(const std::string& name, std::size_t count) {
  return count ? name + ", " + std::to_string(count) : "nullptr, 0";
}

void EmitPicture(std::ostream& out, const ScriptResource& r,
                 const std::vector<unsigned char>& bytes) {
  out << "const unsigned char " << PictureArray(r) << "[] = {  // " << r.file << "\n";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02x,", bytes[i]);
    out << (i % 16 ? " " : "    ") << buf << (i % 16 == 15 || i + 1 == bytes.size() ? "\n" : "");
  }
  out << "};\n\n";
}

void EmitClassDefinition(std::ostream& out, const ScriptResource& r) {
  const ClassShape shape = ShapeOf(r.kind);
  out << Constructor(r, false) << "\n    : " << shape.base;
  if (IsDialog(r) || IsMessBox(r))
    out << "(parent, id)";
  else if (r.kind == ResourceKind::String)
    out << "(RESMGR::GETSTRING(id))";
  else
    out << "(id)";
  if (IsDialog(r)) {
    for (const ScriptControl& c : r.controls)
      out << ",\n      " << MemberName(c) << "(this, ResId(" << c.id << "))";
    out << " {\n  if (flag) RESMGR::POPCONTEXT();\n}\n\n";
  } else {
    out << " {}\n\n";
  }
}

}  // namespace

std::string EmitHeader(const Script& script, const EmitInput& input) {
  std::ostringstream out;
  out << "// Generated by rsc from the resource script; do not edit.\n";
  out << "#ifndef " << input.guard << "\n#define " << input.guard << "\n\n";
  std::set<std::string> headers = {"platform/gui/resid.h", "platform/gui/resource.h"};
  std::vector<std::string> ownHeaders;
  for (const ScriptResource& r : script.resources) {
    if (ShapeOf(r.kind).prefix) headers.insert(LibraryHeader(ShapeOf(r.kind).base));
    for (const ScriptControl& c : r.controls) {
      if (c.bindsHeader.empty()) {
        headers.insert(LibraryHeader(c.className));
      } else if (std::find(ownHeaders.begin(), ownHeaders.end(), c.bindsHeader) ==
                 ownHeaders.end()) {
        ownHeaders.push_back(c.bindsHeader);
      }
    }
  }
  for (const std::string& h : headers) out << "#include \"" << h << "\"\n";
  for (const std::string& h : ownHeaders) out << "#include \"" << h << "\"\n";
  out << "\n// Resource ids.\n";
  for (const ScriptResource& r : script.resources)
    if (!r.name.empty()) out << "constexpr unsigned short " << r.name << " = " << r.id << ";\n";
  out << "\n// The compiled resources, registered with the class library at start-up.\n";
  out << "extern const ResourceSet " << input.setName << ";\n";
  for (const ScriptResource& r : script.resources) {
    const ClassShape shape = ShapeOf(r.kind);
    if (!shape.prefix) continue;
    out << "\nclass " << ClassName(r) << " : public " << shape.base << " {\n public:\n";
    out << "  " << Constructor(r, true) << ";\n";
    if (!r.controls.empty()) out << "\n";
    for (const ScriptControl& c : r.controls)
      out << "  " << MemberType(c) << " " << MemberName(c) << ";\n";
    out << "};\n";
  }
  out << "\n#endif\n";
  return out.str();
}

std::string EmitSource(const Script& script, const EmitInput& input) {
  std::ostringstream out;
  out << "// Generated by rsc from the resource script; do not edit.\n";
  out << "#include \"" << input.headerName << "\"\n\n";
  out << "#include \"platform/gui/resmgr.h\"\n\n";
  out << "namespace {\n\n";

  std::vector<std::string> dialogs, messBoxes, imageRefs, images, strings, applications;
  for (const ScriptResource& r : script.resources) {
    switch (r.kind) {
      case ResourceKind::ModalDialog:
      case ResourceKind::ModelessDialog: {
        if (!r.controls.empty()) {
          out << "const ControlResource " << ControlsArray(r) << "[] = {\n";
          for (const ScriptControl& c : r.controls)
            out << "    {RSC_" << Upper(c.className) << ", " << c.id << ", " << c.x << ", " << c.y
                << ", " << c.width << ", " << c.height << ", "
                << (c.hasText ? Literal(c.text) : "nullptr") << ", " << Hex(c.style) << ", "
                << c.bitmap << "},\n";
          out << "};\n\n";
        }
        dialogs.push_back(
            std::string("{") +
            (r.kind == ResourceKind::ModalDialog ? "RSC_MODALDIALOG" : "RSC_MODELESSDIALOG") +
            ", " + std::to_string(r.id) + ", " + Literal(r.title) + ", " + std::to_string(r.x) +
            ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
            std::to_string(r.height) + ", " + Hex(r.style) + ", " +
            TableRef(ControlsArray(r), r.controls.size()) + "}");
        break;
      }
      case ResourceKind::InfoBox:
      case ResourceKind::QueryBox:
        messBoxes.push_back(std::string("{") +
                            (r.kind == ResourceKind::InfoBox ? "RSC_INFOBOX" : "RSC_QUERYBOX") +
                            ", " + std::to_string(r.id) + ", " + ButtonsCode(r.buttons) + ", " +
                            ButtonCode(r.defaultButton) + ", \"\", " + Literal(r.text) + "}");
        break;
      case ResourceKind::Icon:
      case ResourceKind::Bitmap:
        imageRefs.push_back(std::string("{") +
                            (r.kind == ResourceKind::Icon ? "RSC_ICON" : "RSC_BITMAP") + ", " +
                            std::to_string(r.id) + ", " + std::to_string(r.image) + "}");
        break;
      case ResourceKind::SysIcon:
      case ResourceKind::SysBitmap:
        EmitPicture(out, r, input.pictures.at(r.file));
        images.push_back(std::string("{") + (r.kind == ResourceKind::SysIcon ? "true" : "false") +
                         ", " + std::to_string(r.id) + ", " + PictureArray(r) + ", sizeof " +
                         PictureArray(r) + "}");
        break;
      case ResourceKind::String:
        strings.push_back("{" + std::to_string(r.id) + ", " + Literal(r.text) + "}");
        break;
      case ResourceKind::Application:
        applications.push_back(
            "{" + std::to_string(r.id) + ", nullptr, " + std::to_string(r.fontFamily) + ", " +
            std::to_string(r.fontWeight) + ", " + std::to_string(r.fontCharSet) + ", " +
            std::to_string(r.fontPitch) + ", " + std::to_string(r.fontWidth) + ", " +
            std::to_string(r.fontHeight) + ", " + (r.look3d ? "true" : "false") + "}");
        break;
    }
  }

  const struct {
    const char* type;
    const char* name;
    const std::vector<std::string>& rows;
  } tables[] = {{"DialogResource", "kDialogs", dialogs},
                {"MessBoxResource", "kMessBoxes", messBoxes},
                {"ImageRefResource", "kImageRefs", imageRefs},
                {"SystemImage", "kImages", images},
                {"StringResource", "kStrings", strings},
                {"ApplicationResource", "kApplications", applications}};
  for (const auto& t : tables) {
    if (t.rows.empty()) continue;
    out << "const " << t.type << " " << t.name << "[] = {\n";
    for (const std::string& row : t.rows) out << "    " << row << ",\n";
    out << "};\n\n";
  }
  out << "}  // namespace\n\n";

  out << "const ResourceSet " << input.setName << " = {\n";
  for (const auto& t : tables) out << "    " << TableRef(t.name, t.rows.size()) << ",\n";
  out << "};\n\n";
  out << "namespace {\nstruct Registration {\n  Registration() { RegisterResourceSet("
      << input.setName << "); }\n} registration;\n}  // namespace\n\n";

  for (const ScriptResource& r : script.resources)
    if (ShapeOf(r.kind).prefix) EmitClassDefinition(out, r);
  return out.str();
}
