// zambro-pack: packs content, and lists, checks and patches the results.

#include <cstdio>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/stat.h>

#include "pack/packer.h"
#include "platform/device/files.h"
#include "platform/package/container.h"
#include "platform/package/patch.h"

namespace zambro::pack {
namespace {

// One set of values for all the commands, each of which fills only the fields it declares. `key`
// is always a path, but to a private key for build and keygen and to a public one for verify.
struct Arguments {
  PackOptions pack;
  std::string key;
  std::string origins;
  std::string container;
  std::string newer;
  std::string output;
};

// Reads the key file first, since the packer takes the key itself and not its path. The list of
// origins is written only after packing has succeeded.
void Build(Arguments& arguments) {
  arguments.pack.privateKey = files::Read(arguments.key);
  const PackResult result = Pack(arguments.pack);
  for (const std::string& report : result.reports) fmt::print("{}\n", report);
  if (arguments.origins.empty()) return;
  std::string lines;
  // One line a name: the name, a tab, and where it came from, such as a file and line joined by a
  // colon.
  for (const auto& [name, origin] : result.origins) lines += fmt::format("{}\t{}\n", name, origin);
  files::WriteSafely(arguments.origins, lines);
}

void List(const Arguments& arguments) {
  const Container container(arguments.container);
  fmt::print("type       size     stored  name\n");
  for (const ContainerEntry& entry : container.Entries()) {
    fmt::print("  {:02x} {:10} {:10}  {}\n", entry.type, entry.size, entry.storedSize, entry.name);
  }
}

void MakePatch(const Arguments& arguments) {
  // The order matters: the old container comes first, the new one second.
  files::WriteSafely(arguments.output,
                     patch::Make(Container(arguments.container), Container(arguments.newer)));
}

void Verify(const Arguments& arguments) { Container(arguments.container).Verify(files::Read(arguments.key)); }

void MakeKey(const Arguments& arguments) {
  // Refuses to replace a key, because whatever was signed with the old one could not be signed
  // with it again.
  if (files::Exists(arguments.key)) throw std::runtime_error(arguments.key + " exists already");
  // Must come before the write, so that the new file is never open to the group or to others. It
  // holds for the whole process, which does nothing more after this command.
  umask(S_IRWXG | S_IRWXO);
  files::WriteSafely(arguments.key, signing::NewPrivateKey());
}

// Ties options to fields and commands to functions. Both keep references to `arguments`, which
// must therefore outlive the parsing; the callbacks run during the parse, once the options have
// their values.
void DeclareCommands(CLI::App& app, Arguments& arguments) {
  CLI::App* build = app.add_subcommand("build", "Pack content folders")->callback([&] { Build(arguments); });
  // The option is a vector, so it takes several folders and keeps their order, on which the
  // layering depends.
  build->add_option("folders", arguments.pack.roots, "Content folders, each laid over those before it")
      ->required();
  build->add_option("-o,--output", arguments.pack.output, "The folder to write to")->required();
  build->add_option("-k,--key", arguments.key, "The private key to sign with")->required();
  build->add_option("--cache", arguments.pack.cache, "A folder to keep rendered pictures and sounds in");
  build->add_option("--origins", arguments.origins, "A file to list the source of every name in");

  CLI::App* list =
      app.add_subcommand("list", "List a package, bundle or patch")->callback([&] { List(arguments); });
  list->add_option("file", arguments.container)->required();

  CLI::App* patch = app.add_subcommand("patch", "Make the patch between two versions of a package");
  patch->callback([&] { MakePatch(arguments); });
  patch->add_option("old", arguments.container)->required();
  patch->add_option("new", arguments.newer)->required();
  patch->add_option("-o,--output", arguments.output, "The patch to write")->required();

  CLI::App* verify = app.add_subcommand("verify", "Check a package or bundle as the game checks a download");
  verify->callback([&] { Verify(arguments); });
  verify->add_option("file", arguments.container)->required();
  verify->add_option("-k,--key", arguments.key, "The public key")->required();

  CLI::App* keygen =
      app.add_subcommand("keygen", "Make a private key")->callback([&] { MakeKey(arguments); });
  keygen->add_option("file", arguments.key)->required();
}

}  // namespace
}  // namespace zambro::pack

int main(int argc, char** argv) {
  CLI::App app("Packs the game's content", "zambro-pack");
  try {
    zambro::pack::Arguments arguments;
    // Exactly one command must be given; none or two is a parse error.
    zambro::pack::DeclareCommands(*app.require_subcommand(1), arguments);
    // Does the work as well, through the callback of the chosen command, so errors from packing
    // come out of this call too.
    app.parse(argc, argv);
    // Reached only when the command threw nothing.
    return 0;
  } catch (const CLI::ParseError& error) {
    // Has to stand before the general handler, as ParseError is a std::exception too. A request
    // for help also arrives here, and exit() prints it and returns 0.
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
