// The names of the distribution's own files and of the files the starter
// leaves in the temporary directory: the contract between the starter, the
// installer and the tools that lay a distribution out.
#ifndef SHARED_DISTFILES_H
#define SHARED_DISTFILES_H

// On disk 1: the starter, the bootstrap archive that carries the installer,
// and the setup description, which marks the source directory.
inline constexpr const char* kStarterFileName = "QUBINST1";
inline constexpr const char* kBootArchiveName = "qub_inst.ar_";
inline constexpr const char* kSetupDescriptionName = "qubsetup.inf";

// Disk N is recognised by its label file: this prefix followed by N in
// decimal, without leading zeros ("qubdisk.1").
inline constexpr const char* kDiskLabelPrefix = "qubdisk.";

// In the temporary directory: the installer unpacked from the bootstrap
// archive, the list file (a copy of which the installer leaves in the
// target directory) and the command file that starts the installer.
inline constexpr const char* kInstallerFileName = "_install.exe";
inline constexpr const char* kListFileName = "qubinst.tmp";
inline constexpr const char* kCommandFileName = "istarter.cmd";

// The installer's first argument: "_install.exe qubinst LISTFILE".
inline constexpr const char* kInstallerArgument = "qubinst";

#endif
