#include "backend/ftdi/LibFtdiDevice.h"

#include <ftdi.h>

#include <vector>

namespace {

// One millisecond: the adapter hands its samples back as soon as it has them, not after the
// default 16 ms.
constexpr unsigned char kLatencyMs = 1;

}  // namespace

LibFtdiDevice::~LibFtdiDevice() {
  Close();
}

bool LibFtdiDevice::Fail(const char* step, std::string* error) {
  if (error != nullptr) {
    *error = std::string(step) + ": " +
             (context_ != nullptr ? ftdi_get_error_string(context_) : "out of memory");
  }
  Close();
  return false;
}

bool LibFtdiDevice::OpenMatching(const FtdiSelector& selector, std::string* error) {
  ftdi_device_list* list = nullptr;
  const int found = ftdi_usb_find_all(context_, &list, selector.vendor, selector.product);
  if (found < 0) return Fail("looking for FTDI adapters", error);
  int index = 0;
  libusb_device* chosen = nullptr;
  for (ftdi_device_list* item = list; item != nullptr && chosen == nullptr; item = item->next) {
    if (!selector.serial.empty()) {
      char serial[128] = {};
      if (ftdi_usb_get_strings(context_, item->dev, nullptr, 0, nullptr, 0, serial,
                               sizeof serial) == 0 &&
          selector.serial == serial) {
        chosen = item->dev;
      }
    } else if (index++ == selector.index) {
      chosen = item->dev;
    }
  }
  const int opened = chosen != nullptr ? ftdi_usb_open_dev(context_, chosen) : 0;
  ftdi_list_free(&list);
  if (chosen == nullptr) {
    if (error != nullptr) {
      *error = found == 0 ? "no FTDI adapter is plugged in"
                          : "no such adapter among the " + std::to_string(found) + " found";
    }
    Close();
    return false;
  }
  if (opened < 0) return Fail("opening the adapter", error);
  open_ = true;
  return true;
}

bool LibFtdiDevice::Open(const FtdiSelector& selector, uint8_t outputs, int bytesPerSecond,
                         std::string* error) {
  Close();
  context_ = ftdi_new();
  if (context_ == nullptr) return Fail("starting libftdi", error);
  if (ftdi_set_interface(context_, INTERFACE_A) < 0) return Fail("choosing interface A", error);
  if (!OpenMatching(selector, error)) return false;
  if (ftdi_set_latency_timer(context_, kLatencyMs) < 0) return Fail("setting the latency", error);
  if (ftdi_set_bitmode(context_, outputs, BITMODE_SYNCBB) < 0) {
    return Fail("entering synchronous bit-bang", error);
  }
  if (ftdi_set_baudrate(context_, bytesPerSecond) < 0) return Fail("setting the rate", error);
  if (ftdi_tcioflush(context_) < 0) return Fail("emptying the adapter's buffers", error);
  return true;
}

void LibFtdiDevice::Close() {
  if (context_ == nullptr) return;
  if (open_) ftdi_usb_close(context_);
  open_ = false;
  ftdi_free(context_);
  context_ = nullptr;
}

bool LibFtdiDevice::Transfer(std::span<const uint8_t> out, std::span<uint8_t> in,
                             std::string* error) {
  if (!open_) {
    if (error != nullptr) *error = "the adapter is not open";
    return false;
  }
  // Both directions at once: in synchronous bit-bang the adapter sends no more bytes to the
  // pins than it has room to sample, so a write waits on the reads that drain it.
  std::vector<unsigned char> bytes(out.begin(), out.end());
  const int size = static_cast<int>(bytes.size());
  ftdi_transfer_control* reading = ftdi_read_data_submit(context_, in.data(), size);
  ftdi_transfer_control* writing = ftdi_write_data_submit(context_, bytes.data(), size);
  const int written = writing != nullptr ? ftdi_transfer_data_done(writing) : -1;
  const int read = reading != nullptr ? ftdi_transfer_data_done(reading) : -1;
  if (written == size && read == size) return true;
  if (error != nullptr) {
    *error = "the adapter took " + std::to_string(written) + " and gave " + std::to_string(read) +
             " of " + std::to_string(size) + " bytes: " + ftdi_get_error_string(context_);
  }
  return false;
}
