#pragma once
// The state of one request, shared by the client that runs it and the handle the caller
// holds. Internal to engine/net: only the client touches the curl handle.
#include <curl/curl.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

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
  // A POST's body and headers, which curl reads from here while the transfer runs.
  std::string requestBody;
  struct FreeHeaders {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  };
  std::unique_ptr<curl_slist, FreeHeaders> headers;
};

}  // namespace engine
