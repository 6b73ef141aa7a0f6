import { useNavigate } from '@tanstack/react-router';
import { Command } from 'cmdk';
import { useRef, useState } from 'react';
import { useT } from '../../i18n/useLocale';
import { PaletteDialog } from './PaletteDialog';
import { PaletteInput } from './PaletteInput';
import { InvoiceItem } from './PaletteItems';
import { searchTerm } from './searchTerm';
import { SearchStatus } from './SearchStatus';
import { useInvoiceSearch } from './usePaletteSearches';

export interface CollectPaymentDialogProps {
  readonly open: boolean;
  readonly onOpenChange: (open: boolean) => void;
  readonly restoreFocus: () => void;
}

/** Finds the invoice to collect a payment on and opens it ready to collect. */
export function CollectPaymentDialog({ open, onOpenChange, restoreFocus }: CollectPaymentDialogProps) {
  const t = useT();
  return (
    <PaletteDialog
      open={open}
      onOpenChange={onOpenChange}
      restoreFocus={restoreFocus}
      title={t('search.collect.title')}
      description={t('search.collect.description')}
    >
      <InvoiceFinder close={() => onOpenChange(false)} />
    </PaletteDialog>
  );
}

function InvoiceFinder({ close }: { readonly close: () => void }) {
  const t = useT();
  const navigate = useNavigate();
  const list = useRef<HTMLDivElement>(null);
  const [text, setText] = useState('');
  const invoices = useInvoiceSearch(text);
  return (
    <Command label={t('search.collect.title')} shouldFilter={false} loop vimBindings={false} className="palette__command">
      <PaletteInput value={text} onChange={setText} placeholder={t('search.collect.placeholder')} list={list} />
      {searchTerm(text) === null && <p className="palette__hint">{t('search.collect.hint')}</p>}
      <SearchStatus search={invoices} searchingKey="search.searchingInvoices" nothingKey="search.noInvoices" />
      <Command.List ref={list} className="palette__list" label={t('search.invoices')}>
        {invoices.items.map((invoice) => (
          <InvoiceItem
            key={invoice.id}
            value={`invoice:${invoice.id}`}
            invoice={invoice}
            onChoose={() => {
              close();
              void navigate({ href: `/finance/invoices/${encodeURIComponent(invoice.id)}?collect=1` });
            }}
          />
        ))}
      </Command.List>
    </Command>
  );
}
