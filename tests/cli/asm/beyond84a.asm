; Words at 0x0400 and up: beyond the 1024 words of a 16F84A.
        processor 16f876a
        org 0
        nop
        org 0x400
        retlw 0x55
        end
