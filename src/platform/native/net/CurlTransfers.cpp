/*
 * Drives libcurl's multi interface and turns each ended transfer into one result for its handler.
 * A started transfer is set up completely, put in a map under a fresh id and handed to the multi
 * handle, but nothing moves until poll() is called, so the owner has to keep polling. Each poll
 * first lets libcurl work and marks what ended, then takes the marked transfers out of the map and
 * calls their handlers. libcurl finds its way back to a transfer through raw pointers, so each one
 * lives on the heap at a fixed address until it has left the multi handle.
 */
#include "platform/native/net/CurlTransfers.h"

#include <utility>
#include <vector>

namespace bw::platform::native {

struct CurlTransfers::Transfer {
    CurlEasy easy;
    FetchLimits limits;
    Done done;
    std::string body;
    // Set by the write callback when it ended the transfer on purpose.
    bool tooLarge = false;
    bool bodyBegan = false;
    // Whether the multi handle holds `easy`.
    bool added = false;
    bool finished = false;
    // Keeps this value when the transfer was never added, which is how result() recognises one
    // that could not start.
    CURLcode code = CURLE_FAILED_INIT;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Returning another number than the bytes offered makes libcurl end the transfer with
    // CURLE_WRITE_ERROR; the flag set before tells result() which reason it was.
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (!transfer.limits.bodyWanted) {
            transfer.bodyBegan = true;
            return 0;
        }
        // Exactly the limit still passes: with maxBytes 10 and 8 bytes held, 2 more are kept and 3
        // more end the transfer.
        if (transfer.body.size() + bytes > transfer.limits.maxBytes) {
            transfer.tooLarge = true;
            return 0;
        }
        transfer.body.append(data, bytes);
        return bytes;
    }

    // Moves the body out, so it is good for one call. A failed transfer leaves the body empty.
    FetchResult result() {
        FetchResult result;
        if (!easy || code == CURLE_FAILED_INIT) {
            result.error = "cannot start a transfer";
            return result;
        }
        char* effective = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &effective);
        result.finalUrl = effective ? effective : "";
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_COUNT, &result.redirects);
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool endedOnPurpose = code == CURLE_WRITE_ERROR && bodyBegan;
        // Checked before the general failure, since a body cut off for its size also ends with a
        // write error and would get a less telling text.
        if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        } else if (code != CURLE_OK && !endedOnPurpose) {
            result.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        } else if (status >= 400) {
            result.error = "status " + std::to_string(status);
        } else {
            // A file: transfer has no status; an HTTP one that ended fine has one below 400.
            result.ok = true;
            result.body = std::move(body);
        }
        return result;
    }
};

CurlTransfers::CurlTransfers() {
    // Counted by libcurl: every init is matched by the cleanup in the destructor.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi.reset(curl_multi_init());
}

CurlTransfers::~CurlTransfers() {
    // cancel() erases the entry, so the loop ends; it needs the multi handle, which therefore goes
    // afterwards.
    while (!m_transfers.empty()) {
        cancel(m_transfers.begin()->first);
    }
    // Released by hand because members are destroyed only after this body, which would be after
    // the global cleanup.
    m_multi.reset();
    curl_global_cleanup();
}

CurlTransfers::Id CurlTransfers::start(const std::string& url, const FetchLimits& limits,
                                       Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->limits = limits;
    transfer->done = std::move(done);
    transfer->easy.reset(curl_easy_init());
    if (CURL* easy = transfer->easy.get(); easy && m_multi) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::write);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, limits.protocols.c_str());
        // A web page may send us to another web page, never to a file on this machine.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Bouncewick");
        transfer->added = curl_multi_add_handle(m_multi.get(), easy) == CURLM_OK;
    }
    // One that could not be added fails from the next poll.
    transfer->finished = !transfer->added;
    const Id id = ++m_lastId;
    m_transfers.emplace(id, std::move(transfer));
    return id;
}

void CurlTransfers::cancel(Id id) {
    const auto found = m_transfers.find(id);
    if (found == m_transfers.end()) {
        return;
    }
    // The multi handle must let go of the easy handle before erasing the entry frees it.
    if (found->second->added) {
        curl_multi_remove_handle(m_multi.get(), found->second->easy.get());
    }
    m_transfers.erase(found);
}

void CurlTransfers::poll() {
    if (m_multi) {
        int running = 0;
        curl_multi_perform(m_multi.get(), &running);
        int waiting = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi.get(), &waiting)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The message is valid only until its handle is removed, so the code is copied first.
            transfer->code = message->data.result;
            transfer->finished = true;
            curl_multi_remove_handle(m_multi.get(), message->easy_handle);
            transfer->added = false;
        }
    }
    // Ids are collected first because handlers may change the map; a transfer started by one waits
    // for the next poll.
    std::vector<Id> ended;
    for (const auto& [id, transfer] : m_transfers) {
        if (transfer->finished) {
            ended.push_back(id);
        }
    }
    for (const Id id : ended) {
        // A handler called earlier in this loop may have cancelled this one.
        const auto found = m_transfers.find(id);
        if (found == m_transfers.end()) {
            continue;
        }
        // Out of the map before its handler runs, so a handler cancelling its own id does nothing.
        const auto transfer = std::move(found->second);
        m_transfers.erase(found);
        transfer->done(transfer->result());
    }
}

}  // namespace bw::platform::native
