#pragma once
// The state of one request, shared by the client that runs it and the handle the caller
// holds. Internal to engine/net: only the client touches the curl handle.
#include <curl/curl.h>

#include <cstddef>
#include <functional>

#include "engine/net/HttpResult.h"

namespace engine {

class HttpClient;

struct HttpTransfer {
  HttpClient* client = nullptr;  // cleared when the client closes first
  CURL* easy = nullptr;          // non-null exactly while it sits in the client's multi handle
  HttpResult result;
  std::function<void(const HttpResult&)> onDone;  // cleared by Cancel(), so it never fires late
  std::size_t maxBodyBytes = 0;
  bool overLimit = false;      // the write callback refused a chunk past the size limit
  bool outOfMemory = false;    // the body could not be stored
  char errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
