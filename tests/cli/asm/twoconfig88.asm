; A 16F88 with both configuration words.
        processor 16f88
        __config 0x2007, 0x3F10
        __config 0x2008, 0x3FFC
        org 0
        nop
        end
