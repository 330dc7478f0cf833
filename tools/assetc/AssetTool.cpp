#include "tools/assetc/AssetTool.h"

#include "cardgame/LevelData.h"
#include "tools/assetc/FileBytes.h"
#include "tools/assetc/LevelCheck.h"
#include "tools/assetc/LevelGenerator.h"
#include "tools/assetc/LevelSource.h"
#include "tools/assetc/LevelWriter.h"
#include "tools/assetc/PlistWriter.h"
#include "tools/assetc/PngWriter.h"
#include "tools/assetc/SceneCheck.h"
#include "tools/assetc/SheetLayout.h"
#include "tools/assetc/SheetPainter.h"
#include "tools/assetc/SheetSource.h"
#include "tools/assetc/ShippedTable.h"
#include "tools/assetc/SourceError.h"
#include "tools/assetc/SourceFile.h"
#include "tools/assetc/TextTableSource.h"
#include "tools/assetc/Tone.h"
#include "tools/assetc/UiNameCode.h"
#include "tools/assetc/UiNameList.h"
#include "tools/assetc/WavWriter.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

namespace assetc {
namespace {

struct UsageError {
    std::string message;
};

// The arguments of one subcommand: "--name VALUE" options (only the names it knows) and
// the positional arguments in order.
class Arguments {
public:
    Arguments(std::vector<std::string> args, std::initializer_list<const char*> known) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a.rfind("--", 0) == 0 && a.size() > 2) {
                if (std::find(known.begin(), known.end(), a) == known.end()) {
                    throw UsageError{"unknown option " + a};
                }
                if (i + 1 == args.size()) {
                    throw UsageError{a + " needs a value"};
                }
                options_[a] = args[++i];
            } else {
                positional_.push_back(a);
            }
        }
    }

    const std::vector<std::string>& positional() const { return positional_; }
    void expectCount(std::size_t n) const {
        if (positional_.size() != n) {
            throw UsageError{"expected " + std::to_string(n) + " file names"};
        }
    }
    int number(const std::string& name, int fallback, int min, int max) const {
        auto it = options_.find(name);
        if (it == options_.end()) {
            return fallback;
        }
        const std::string& v = it->second;
        if (v.empty() || v.size() > 7 || v.find_first_not_of("0123456789") != v.npos ||
            std::stoi(v) < min || std::stoi(v) > max) {
            throw UsageError{name + " takes a whole number from " + std::to_string(min) + " to " +
                             std::to_string(max)};
        }
        return std::stoi(v);
    }
    std::string text(const std::string& name) const {
        auto it = options_.find(name);
        return it == options_.end() ? "" : it->second;
    }

private:
    std::map<std::string, std::string> options_;
    std::vector<std::string> positional_;
};

void textTable(const Arguments& a) {
    a.expectCount(2);
    TextTableSource::Options options;
    options.languages = a.number("--languages", 0, 1, 1000);
    options.rows = a.number("--rows", -1, 0, TextTableSource::kMaxRows);
    const auto rows = TextTableSource::parse(SourceFile::read(a.positional()[0]), options);
    FileBytes::write(a.positional()[1], ShippedTable::encode(rows));
}

void printTable(const Arguments& a, std::ostream& out) {
    a.expectCount(1);
    const std::string& file = a.positional()[0];
    out << ShippedTable::toSource(ShippedTable::decode(FileBytes::read(file), file));
}

void uiNames(const Arguments& a) {
    a.expectCount(2);
    const std::string& in = a.positional()[0];
    const auto names = UiNameList::parse(SourceFile::read(in));
    FileBytes::write(a.positional()[1],
                     UiNameCode::generate(names, std::filesystem::path(in).filename().string()));
}

void printUiNames(const Arguments& a, std::ostream& out) {
    a.expectCount(1);
    const std::string& file = a.positional()[0];
    out << UiNameList::toSource(UiNameCode::parse(FileBytes::readText(file), file));
}

void copyScene(const Arguments& a) {
    a.expectCount(2);
    const std::string text = FileBytes::readText(a.positional()[0]);
    SceneCheck::check(text, a.positional()[0]);
    FileBytes::write(a.positional()[1], text);
}

void sheet(const Arguments& a) {
    a.expectCount(2);
    const std::string& in = a.positional()[0];
    const std::filesystem::path plist(a.positional()[1]);
    if (plist.extension() != ".plist") {
        throw UsageError{"the sheet's output should end in .plist"};
    }
    const auto frames = SheetSource::parse(SourceFile::read(in));
    const auto layout = SheetLayout::pack(frames);
    if (!layout) {
        throw SourceError(in, "the frames do not fit on one " +
                                  std::to_string(SheetLayout::kMaxPage) + "x" +
                                  std::to_string(SheetLayout::kMaxPage) + " page");
    }
    std::filesystem::path page = plist;
    page.replace_extension(".png");
    FileBytes::write(page.string(), PngWriter::encode(SheetPainter::paint(*layout, frames)));
    FileBytes::write(plist.string(), PlistWriter::write(*layout, frames, page.filename().string()));
}

void makeTone(const Arguments& a) {
    const auto& p = a.positional();
    if (p.size() < 3) {
        throw UsageError{"tone takes OUT.wav SECONDS PITCH [PITCH...]"};
    }
    // "--origin FILE:LINE" names the list line the tone comes from, for messages.
    std::string file = "tone";
    int line = 0;
    if (const std::string origin = a.text("--origin"); !origin.empty()) {
        const std::size_t colon = origin.rfind(':');
        const std::string number = colon == origin.npos ? "" : origin.substr(colon + 1);
        if (number.empty() || number.size() > 7 ||
            number.find_first_not_of("0123456789") != number.npos) {
            throw UsageError{"--origin takes FILE:LINE"};
        }
        file = origin.substr(0, colon);
        line = std::stoi(number);
    }
    const auto tone = Tone::parse(std::vector<std::string>(p.begin() + 1, p.end()), file, line);
    FileBytes::write(p[0], WavWriter::encode(tone.render(WavWriter::kSampleRate)));
}

std::vector<unsigned char> scrambledLevel(const std::string& text) {
    std::vector<unsigned char> bytes(text.begin(), text.end());
    LevelData::scramble(bytes.data(), bytes.size());
    return bytes;
}

void level(const Arguments& a) {
    a.expectCount(2);
    const std::string& in = a.positional()[0];
    const std::string text = FileBytes::readText(in);
    LevelCheck::check(LevelSource::parse(text, in), in);
    FileBytes::write(a.positional()[1], scrambledLevel(text));
}

void printLevel(const Arguments& a, std::ostream& out) {
    a.expectCount(1);
    const std::string& file = a.positional()[0];
    std::vector<unsigned char> bytes = FileBytes::read(file);
    LevelData::scramble(bytes.data(), bytes.size());
    const std::string text(bytes.begin(), bytes.end());
    try {
        LevelSource::parse(text, file);
    } catch (const SourceError& e) {
        throw SourceError(file, "not a level file (" + e.message() + ")");
    }
    out << text;
    if (!text.empty() && text.back() != '\n') {
        out << '\n';
    }
}

// The hand-made level sources of a folder: "level<N>.json", N from 1 to the last level.
std::map<int, std::string> levelSources(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        throw SourceError(folder, "cannot read the folder: " + ec.message());
    }
    std::map<int, std::string> out;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") {
            continue;
        }
        static const std::regex kName("level([1-9][0-9]{0,3})\\.json");
        std::smatch match;
        if (!std::regex_match(name, match, kName) ||
            std::stoi(match[1].str()) > LevelData::kLastLevel) {
            throw SourceError(entry.path().string(),
                              "a level source is named level<N>.json, N from 1 to " +
                                  std::to_string(LevelData::kLastLevel));
        }
        out[std::stoi(match[1].str())] = entry.path().string();
    }
    return out;
}

void levels(const Arguments& a, std::ostream& out) {
    a.expectCount(2);
    const int last = a.number("--last", LevelData::kLastLevel, 1, LevelData::kLastLevel);
    const std::map<int, std::string> sources = levelSources(a.positional()[0]);
    const std::string tree = a.positional()[1];
    int made = 0;
    for (int n = LevelData::kFirstLevel; n <= last; ++n) {
        std::string text;
        if (const auto it = sources.find(n); it != sources.end()) {
            text = FileBytes::readText(it->second);
            LevelCheck::check(LevelSource::parse(text, it->second), it->second);
            ++made;
        } else {
            const LevelModel model = LevelGenerator::generate(n);
            LevelCheck::check(model, "generated level " + std::to_string(n));
            text = LevelWriter::write(model);
        }
        FileBytes::write(tree + "/" + LevelData::fileName(n), scrambledLevel(text));
    }
    out << "levels 1.." << last << ": " << made << " hand-made, " << last - made << " generated\n";
}

} // namespace

std::string AssetTool::usage() {
    return "usage: assetc COMMAND ARGS\n"
           "  text-table [--languages N] [--rows N] IN.tsv OUT.csv   text table source -> "
           "shipped table\n"
           "  print-table FILE.csv                                    shipped table -> source "
           "form\n"
           "  ui-names IN.txt OUT.cpp                                 UI-name list -> "
           "generated C++\n"
           "  print-ui-names FILE.cpp                                 generated C++ -> "
           "UI-name list\n"
           "  copy-scene IN.json OUT.csb                              checked copy of a scene "
           "file\n"
           "  sheet IN.txt OUT.plist                                  placeholder sheet: "
           "OUT.plist and OUT.png\n"
           "  tone [--origin FILE:LINE] OUT.wav SECONDS PITCH...      a tone as a WAV file\n"
           "  level IN.json OUT.data                                  checked, scrambled level "
           "file\n"
           "  print-level FILE.data                                   shipped level -> plain "
           "JSON\n"
           "  levels [--last N] SOURCE_DIR ASSET_DIR                  every level file, "
           "hand-made or generated\n";
}

int AssetTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty() || args[0] == "help" || args[0] == "--help") {
            (args.empty() ? err : out) << usage();
            return args.empty() ? 2 : 0;
        }
        const std::string& command = args[0];
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "text-table") {
            textTable(Arguments(rest, {"--languages", "--rows"}));
        } else if (command == "print-table") {
            printTable(Arguments(rest, {}), out);
        } else if (command == "ui-names") {
            uiNames(Arguments(rest, {}));
        } else if (command == "print-ui-names") {
            printUiNames(Arguments(rest, {}), out);
        } else if (command == "copy-scene") {
            copyScene(Arguments(rest, {}));
        } else if (command == "sheet") {
            sheet(Arguments(rest, {}));
        } else if (command == "tone") {
            makeTone(Arguments(rest, {"--origin"}));
        } else if (command == "level") {
            level(Arguments(rest, {}));
        } else if (command == "print-level") {
            printLevel(Arguments(rest, {}), out);
        } else if (command == "levels") {
            levels(Arguments(rest, {"--last"}), out);
        } else {
            throw UsageError{"unknown command '" + command + "'"};
        }
        return 0;
    } catch (const SourceError& e) {
        err << e.what() << "\n";
        return 1;
    } catch (const UsageError& e) {
        err << "assetc: " << e.message << "\n" << usage();
        return 2;
    }
}

} // namespace assetc
