// The manifest from which mkdist builds a distribution.
//
// A text file, one statement a line; '#' starts a comment, blank lines are
// ignored; words are separated by blanks. FILE paths are relative to the
// manifest's directory.
//
//   boot NAME FILE                  another member of qub_inst.ar_
//   archive NAME disk N             an archive of the product on disk N
//   archive NAME parts P1:N1 P2:N2  an archive cut into parts P1, P2, ...
//                                   lying on disks N1, N2, ...
//   member NAME FILE                a member of the last archive
//
// Archive names begin with a group prefix (QUB, HLP or EX_). Archive and
// part names are plain file names, each used once (case aside) and none of
// the distribution's own (QUBINST1, qub_inst.ar_, qubsetup.inf, qubdisk.N);
// an archive's parts fit one line of qubsetup.inf. Member names are
// relative host-form paths of files that stay below the directory they are
// unpacked into ("EXAMPLES\LOOP.QUB"), each once in its archive (case
// aside); no boot member takes the name of a file the starter writes there
// (_install.exe, qubinst.tmp, istarter.cmd). Disks are numbered 1 to 99.
#ifndef TOOLS_DIST_MANIFEST_H
#define TOOLS_DIST_MANIFEST_H

#include <string>
#include <vector>

struct DistMember {
  std::string name;  // path inside the archive
  std::string file;  // source file on this machine
};

struct DistPart {
  std::string name;
  int disk = 0;
};

struct DistArchive {
  std::string name;
  int disk = 0;                 // disk of a whole archive; 0 when split
  std::vector<DistPart> parts;  // empty for a whole archive
  std::vector<DistMember> members;
};

struct DistManifest {
  std::vector<DistMember> boot;
  std::vector<DistArchive> archives;
  int disk_count = 1;  // the highest disk number used, at least 1
};

// Parses the manifest text; file paths are taken relative to base_dir. On a
// fault returns false with a message naming the line.
bool ParseDistManifest(const std::string& text, const std::string& base_dir, DistManifest& manifest,
                       std::string& error);

#endif
