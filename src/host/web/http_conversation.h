// One client's connection to the local web server: its requests answered one at a time, until either side ends it or
// the client falls silent. Nothing waits longer than a few seconds for the client to send or to take anything, and
// shutting the socket down ends the conversation at once.
#pragma once

#include "host/web/local_server.h"

namespace host {

// Returns once the conversation is over, leaving the socket to be closed by the caller.
void Converse(int socket, const LocalServer::Handler& handler);

}  // namespace host
