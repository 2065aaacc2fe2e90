#pragma once

#include <string>

class EngineHost;
class Folder;

// Moves sourceName to targetName as Folder::RenameOnDisk does. A file that another program uses
// is often free again a moment later (a scanner, an indexer, a thumbnailer holds it while it
// reads): its move is tried again every 100 ms through the folder's pause, for two seconds in
// all, the host answering its events between the tries. Returns the code of the last try.
int MoveRetryingWhileInUse(EngineHost& host, Folder& folder, const std::string& sourceName,
                           const std::string& targetName);
