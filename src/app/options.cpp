/*
 * Turns the words of the command line into an AppOptions, or into one message saying what is wrong
 * with them, and builds the usage text. ParseOptions walks the arguments once, checks values as it
 * reads them and leaves the rules between options for the end, so options may come in any order.
 * Nothing here prints or acts on an option; the caller gets a ParseResult holding either the
 * options or an error. The category list of the usage text and the check in ParseLogLevelSetting
 * both rest on the engine's log categories plus kAllLogCategories.
 */
#include "app/options.h"

#include "engine/log_category.h"
#include "engine/number_text.h"
#include "platform/locale/locale_info.h"

namespace {

// The categories on lines of the usage text's width, under its descriptions.
std::string WrappedLogCategories() {
  // The limit counts the indent: the first line starts with 18 spaces and the 11 characters of
  // "categories:", so 29 are used before the first name, and a four-letter name with its space and
  // comma brings that to 35.
  constexpr std::size_t kWidth = 104;
  const std::string indent(18, ' ');
  std::string text = indent + "categories:";
  std::size_t lineStart = 0;
  auto add = [&](std::string_view name, std::string_view after) {
    if (text.size() - lineStart + 1 + name.size() + after.size() > kWidth) {
      // Taken before the newline is appended, so the one added stands for that newline and
      // lineStart is the index of the new line's first character.
      lineStart = text.size() + 1;
      // One space less than the indent, because the append below puts a space before every name;
      // 17 and 1 bring the name to column 18 again.
      text.append("\n").append(indent.substr(1));
    }
    text.append(" ").append(name).append(after);
  };
  for (const std::string_view category : engine::LogCategories()) add(category, ",");
  // The last name takes a newline instead of a comma, which also ends the whole usage text.
  add(engine::kAllLogCategories, "\n");
  return text;
}

// Ten years of play: more is a typing error, not a question about the game.
constexpr int kMostSimulatedDays = 3650;

}  // namespace

// Splits at the first '=' only: "save=debug" gives "save" and "debug", while "save=a=b" would look
// up the level "a=b". Text without any '=' is refused before either half is looked up.
std::optional<LogLevelSetting> ParseLogLevelSetting(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const std::string category = text.substr(0, equals);
  // With nothing after the '=' the start equals the text's length, which substr allows; the level
  // parser then gets an empty view.
  const std::optional<engine::LogLevel> least = engine::ParseLogLevel(std::string_view(text).substr(equals + 1));
  if (!least || (category != engine::kAllLogCategories && !engine::IsLogCategory(category))) return std::nullopt;
  return LogLevelSetting{category, *least};
}

// The adjacent literals join into one string, and the category list is added at run time, so a
// category new to the engine shows up here without an edit. The option descriptions are plain text
// and have to be kept in step with ParseOptions by hand.
std::string UsageText() {
  return "usage: idle-armory [--headless] [--realtime] [--seconds N] [--data-dir DIR] [--seed N] [--device "
         "phone|tablet]\n"
         "                   [--simple] [--autoplay] [--ads normal|instant|none|flaky] [--dump-ui FILE]\n"
         "                   [--region CC] [--config FILE] [--dump-config] [--list-backups] [--restore-backup N]\n"
         "                   [--log-level CATEGORY=LEVEL]... [--help]\n"
         "       idle-armory --simulate casual|engaged|no-videos|always-on --days N [--seed S] [--config FILE]\n"
         "                   [--compare FILE] --out DIR\n"
         "  --config FILE   read a configuration document (JSON) after the cached one and the data\n"
         "                  folder's config.json; it is cached for later starts\n"
         "  --dump-config   print every configuration value the game plays with, where it came from\n"
         "                  and its built-in default, as JSON, and end\n"
         "  --list-backups  print the save's backups in the data folder, newest first, and end\n"
         "  --restore-backup N  back up the current save, put backup N of that list in its place, and end\n"
         "  --simulate PROFILE  play N simulated days as that player, headless, and write the timeline,\n"
         "                  milestones and plots into DIR; --compare plays a second document beside --config\n"
         "  --log-level CATEGORY=LEVEL  write the log lines of CATEGORY from LEVEL up (debug, info, warn,\n"
         "                  error; info by default); later ones win;\n" +
         WrappedLogCategories();
}

// The first mistake ends the reading, so only one error is ever reported. A repeated option
// overwrites its earlier value, except --log-level, which collects. --help only sets a flag: the
// words after it are still checked, and a wrong one still gives an error instead of options.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  // Needed because days defaults to 1: a typed "--days 1" would otherwise look the same as no
  // --days at all in the check at the end.
  bool daysGiven = false;
  auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i onto it, so the loop goes on after the value. Call it at
    // most once for an option. It does not look at what it takes: "--config --headless" reads
    // "--headless" as the file name. At the end of the list it gives nullopt and leaves i alone.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--autoplay") {
      o.game.autoplay = true;
    } else if (a == "--simple") {
      o.game.simple = true;
    } else if (a == "--dump-config") {
      o.dumpConfig = true;
    } else if (a == "--config") {
      auto v = value();
      if (!v || v->empty()) return fail("--config needs a file");
      o.game.configFile = *v;
    } else if (a == "--list-backups") {
      o.listBackups = true;
    } else if (a == "--restore-backup") {
      auto v = value();
      auto n = v ? engine::ParseDouble(*v) : std::nullopt;
      // The range is tested before the casts, since converting a double that does not fit an int
      // is undefined. The round trip then refuses fractions: 2.5 becomes 2, which differs from
      // 2.5.
      if (!n || *n < 1 || *n > 1000 || *n != static_cast<double>(static_cast<int>(*n)))
        return fail("--restore-backup needs a backup number from --list-backups");
      o.restoreBackup = static_cast<int>(*n);
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--seconds") {
      auto v = value();
      auto n = v ? engine::ParseDouble(*v) : std::nullopt;
      // Written as a negated comparison so that a NaN, for which every ordered comparison is
      // false, is refused too. Zero and fractions are accepted.
      if (!n || !(*n >= 0)) return fail("--seconds needs a number of seconds");
      o.seconds = *n;
    } else if (a == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return fail("--data-dir needs a folder");
      o.dataDir = *v;
    } else if (a == "--seed") {
      auto v = value();
      auto n = v ? engine::ParseDouble(*v) : std::nullopt;
      // 4294967295 is the largest uint32_t, so a seed that passes is stored without wrapping. The
      // uint64_t round trip refuses fractions, as an int could not hold the upper half of the
      // range.
      if (!n || *n < 0 || *n > 4294967295.0 || *n != static_cast<double>(static_cast<uint64_t>(*n)))
        return fail("--seed needs a whole number");
      o.seed = static_cast<uint32_t>(*n);
    } else if (a == "--device") {
      auto v = value();
      if (!v || (*v != "phone" && *v != "tablet")) return fail("--device is phone or tablet");
      // The check above leaves just two words, so whatever is not "tablet" is "phone".
      o.game.tablet = *v == "tablet";
    } else if (a == "--ads") {
      auto v = value();
      const std::optional<platform::AdMode> mode = v ? platform::ParseAdMode(*v) : std::nullopt;
      // Scripted is a mode of the enum but not one for the command line, so it is refused like an
      // unknown word.
      if (!mode || *mode == platform::AdMode::Scripted) return fail("--ads is normal, instant, none or flaky");
      o.ads = *mode;
    } else if (a == "--region") {
      auto v = value();
      auto region = v ? platform::LocaleInfo::ParseRegion(*v) : std::nullopt;
      if (!region) return fail("--region needs a two-letter region code");
      o.region = *region;
    } else if (a == "--log-level") {
      auto v = value();
      auto setting = v ? ParseLogLevelSetting(*v) : std::nullopt;
      if (!setting) return fail("--log-level needs CATEGORY=LEVEL, with a category and a level named below");
      o.logLevels.push_back(*setting);
    } else if (a == "--dump-ui") {
      auto v = value();
      if (!v || v->empty()) return fail("--dump-ui needs a file");
      o.dumpUi = *v;
    } else if (a == "--simulate") {
      auto v = value();
      auto profile = v ? ParsePlayerProfile(*v) : std::nullopt;
      if (!profile) return fail("--simulate is casual, engaged, no-videos or always-on");
      o.simulate = *profile;
    } else if (a == "--days") {
      auto v = value();
      auto n = v ? engine::ParseDouble(*v) : std::nullopt;
      // Same order as for --restore-backup: range first, then the whole-number test. 3650 passes;
      // 3651 and 1.5 do not.
      if (!n || *n < 1 || *n > kMostSimulatedDays || *n != static_cast<double>(static_cast<int>(*n)))
        return fail("--days needs a whole number of days from 1 to " + std::to_string(kMostSimulatedDays));
      o.days = static_cast<int>(*n);
      daysGiven = true;
    } else if (a == "--compare") {
      auto v = value();
      if (!v || v->empty()) return fail("--compare needs a file");
      o.compareConfig = *v;
    } else if (a == "--out") {
      auto v = value();
      if (!v || v->empty()) return fail("--out needs a folder");
      o.outDir = *v;
    } else {
      return fail("unknown option " + a);
    }
  }
  // These rules need the whole line read, since --out may come before or after --simulate. --days
  // may be left out, and the simulation then gets the default of one day.
  if (o.simulate && o.outDir.empty()) return fail("--simulate needs --out DIR");
  if (!o.simulate && (daysGiven || !o.compareConfig.empty() || !o.outDir.empty()))
    return fail("--days, --compare and --out go with --simulate");
  return {o, ""};
}
